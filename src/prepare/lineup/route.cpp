/*
 * Turns the control record into one preparation and one next program, leaving the record
 * unchanged. routeFor splits on whether a round is posted and settles manual pairing itself,
 * except for a still unpaired round 1; firstRound and laterRound decide the rest. Before round 1
 * the pairing system matters only for the choice of listing.
 */
#include "prepare/lineup/route.hpp"

namespace swiss::prepare {
namespace {

// The pairing system as stored; values that name no system still steer the route.
int systemCode(const ControlRecord& control) {
    return static_cast<int>(control.pairingSystem);
}

bool seekerSystem(const ControlRecord& control) {
    return systemCode(control) == static_cast<int>(PairingSystem::ColourSeeker);
}

// What the pairing order list or its seeker twin is asked for from the printer menu.
Program orderListing(const ControlRecord& control) {
    return seekerSystem(control) ? Program::SeekView : Program::OrderPrt;
}

Route firstRound(const ControlRecord& control) {
    switch (control.handOver) {
        // Reached only while round 1 is unpaired, because routeFor has already sent other manual
        // requests on without a starting list.
        case HandOver::Second:
            return {Preparation::StartingList, Program::HandPair};
        case HandOver::Third:
            return {Preparation::StartingList, orderListing(control)};
        default:
            return {Preparation::StartingList, Program::FirstRnd};
    }
}

Route laterRound(const ControlRecord& control) {
    const bool listing = control.handOver == HandOver::Third;
    // Switching on the plain number gives each stored code a route, named or not. Codes 2, 3 and 6
    // ignore a request for a listing; unlisted codes still get the pairing order before the main
    // desk.
    switch (systemCode(control)) {
        case 2:
        case 3:
        case 6:
            return {Preparation::Nothing, Program::MainDesk};
        case static_cast<int>(PairingSystem::ColourSeeker):
            return {Preparation::SeekerLists, listing ? Program::SeekView : Program::SeekPair};
        case static_cast<int>(PairingSystem::Median):
            return {Preparation::PairingOrder, listing ? Program::OrderPrt : Program::MedPair};
        case static_cast<int>(PairingSystem::TopDown):
            return {Preparation::PairingOrder, listing ? Program::OrderPrt : Program::TopPair};
        default:
            return {Preparation::PairingOrder, listing ? Program::OrderPrt : Program::MainDesk};
    }
}

}  // namespace

Route routeFor(const ControlRecord& control) {
    const bool manual = control.handOver == HandOver::Second;
    if (control.postedRounds <= 0) {
        if (manual && control.effectivePhase() != Phase::Unpaired) {
            return {Preparation::Nothing, Program::HandPair};
        }
        return firstRound(control);
    }
    if (manual) {
        return {Preparation::Nothing, Program::HandPair};
    }
    return laterRound(control);
}

}  // namespace swiss::prepare
