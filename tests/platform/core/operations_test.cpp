/*
 * Calls component operations by name, sent up from an object through its parents or made directly
 * on a component, and checks that the result says whether a receiver took the call.
 */
#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"
#include "support/Probe.h"

TEST(NamedOperations, MessagesReachTheObjectAndItsParentsWithConvertedArguments) {
    Probe::journal.clear();
    HeadlessWorld w;
    auto& body = w.scene->createObject("Body");
    auto& bodyProbe = body.addComponent<Probe>();
    auto& leg = w.scene->createObject("Leg", &body);
    auto& zone = w.scene->createObject("Zone", &leg);    // no receiver here: no error
    EXPECT_TRUE(zone.sendMessageUpwards("Damage", 30));  // int argument into a float parameter
    EXPECT_FLOAT_EQ(bodyProbe.lastFloat, 30.f);
    EXPECT_TRUE(zone.sendMessageUpwards("Hit", 5.f)) << "a no-argument operation takes a call with one";
    EXPECT_EQ(bodyProbe.hits, 1);
    EXPECT_FALSE(zone.sendMessageUpwards("Missing"));
    // This call goes straight to the probe; its failure must also leave a log line naming the
    // operation.
    EXPECT_FALSE(bodyProbe.call("Damage", std::string("lots"))) << "a string does not convert to a float";
    EXPECT_TRUE(ws::Log::contains("Damage"));
}
