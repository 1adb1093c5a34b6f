#include "network_state.h"

#include <QNetworkInterface>

namespace velor
{

QList<InterfaceState> currentInterfaces()
{
    QList<InterfaceState> states;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        InterfaceState state;
        const auto flags = interface.flags();
        state.up = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        state.loopback =
            flags.testFlag(QNetworkInterface::IsLoopBack) || interface.type() == QNetworkInterface::Loopback;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (!ip.isNull() && !ip.isLoopback() && !ip.isLinkLocal())
                state.hasAddress = true;
        }
        states.append(state);
    }
    return states;
}

int connectionStateFrom(std::optional<QNetworkInformation::Reachability> reachability,
                        const QList<InterfaceState> &interfaces)
{
    using Reachability = QNetworkInformation::Reachability;
    if (reachability && *reachability != Reachability::Unknown)
        return *reachability == Reachability::Online ? 1 : 0;
    // The platform cannot tell (on many systems no backend loads at all):
    // the interfaces can.
    for (const InterfaceState &state : interfaces) {
        if (state.up && !state.loopback && state.hasAddress)
            return 1;
    }
    return 0;
}

} // namespace velor
