#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The gun shop on the selection screen: one rifle model at a time with its details
/// panel, steps through the rifles, buys a locked rifle with coins, takes the rifle on show
/// into play and starts the gameplay scene of the chosen mode behind a 7 s loading bar.
/// Which rifles are bought lives in the store ("Gun1" … "Gun5"), the money under "Coins".
class Guns_Selection : public ws::Component {
    WS_COMPONENT(Guns_Selection)
    WS_OPERATIONS
  public:
    /// The canvas of the shop. Our canvases always draw as a screen overlay, so starting
    /// play has nothing to switch on it; kept so the scene can link it.
    ws::Ref<ws::Canvas> _RenderMode;
    ws::Ref<ws::GameObject> LoadingGuns;                     ///< overlay shown as the shop opens
    ws::Ref<ws::GameObject> GunsPrefebs;                     ///< the rifle display, shown by Guns_Selected
    ws::Ref<ws::GameObject> GunsBuy;                         ///< the buy button
    std::vector<ws::Ref<ws::GameObject>> Gun_Model;          ///< one model per rifle, index = rifle
    std::vector<ws::Ref<ws::GameObject>> Gun_Specification;  ///< one panel per rifle

    /// The rifle on show, which is also the rifle the player takes into play. The hunting
    /// and survival displays show that rifle's model and fire it. Lives for the whole run of
    /// the game and is not saved: rifle 0 after every start.
    static inline int g_no = 0;

    ws::Ref<ws::GameObject> Selectbtn;      ///< the select button, shown for owned rifles
    ws::Ref<ws::GameObject> PurchasedText;  ///< "bought" message
    ws::Ref<ws::GameObject> LowCashText;    ///< "not enough coins" message
    ws::Ref<ws::GameObject> LockImage;      ///< lock over a rifle not yet bought
    ws::Ref<ws::Text> cash;                 ///< coins label
    ws::Ref<ws::Text> CashRequired;         ///< price label
    ws::Ref<ws::Slider> loadingBar;         ///< bar of the loading panel, 0 .. 1
    ws::Ref<ws::Text> loadingText;          ///< percentage of the loading panel
    /// The environment panel, shown instead of a hunting level when no hunting ground was
    /// chosen on this visit (optional).
    ws::Ref<ws::GameObject> EnvironmentChoice;

    /// Rifles for sale: 1 … kRiflesForSale; rifle 0 is owned from the start.
    static constexpr int kRiflesForSale = 5;
    /// What the price label reads for a rifle ("" for rifle 0 and unknown rifles).
    static std::string priceLabel(int rifle);
    /// Coins a rifle costs, 0 when it is not for sale.
    static int price(int rifle);
    /// The store key that marks a rifle bought ("Gun1" … "Gun5"), "" for others.
    static std::string ownedKey(int rifle);
    /// Rifle 0 always; rifle 1 … 5 once its key is not 0.
    static bool owned(int rifle);

    void start() override;
    void update() override;

    // --- operations the shop's buttons call -----------------------------------------
    void Guns_Selected();
    void Select_Gun(int rifle);
    void NextModleBtn();
    void PreviousModleBtn();
    void buy_Guns();
    void Start_Game();
    void onSelect();
    void SelectButton();
    void textoff();
    void backButton();

  private:
    int modelCount() const;
    void showRifle(int rifle, bool shown);
    void applyDisplayState(int rifle);
    void applyOwnedState();
    void applyLockedState(int rifle);
    void loadGameplay(const std::string& sceneName);
};
