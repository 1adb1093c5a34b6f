#pragma once

#include <QList>
#include <QNetworkInformation>
#include <optional>

namespace velor
{

// What the system says about one network interface.
struct InterfaceState {
    bool up = false;         // up and running
    bool loopback = false;   // the computer talking to itself
    bool hasAddress = false; // an address other than a loopback or link-local one
};

// The network interfaces of this computer, as the system reports them now.
QList<InterfaceState> currentInterfaces();

// The connection state (1 online, 0 offline) from what the platform's
// network information says (nothing when no backend could be loaded) and,
// when that cannot tell, from the interfaces: online when one of them is up,
// is not the loopback and has an address.
int connectionStateFrom(std::optional<QNetworkInformation::Reachability> reachability,
                        const QList<InterfaceState> &interfaces);

} // namespace velor
