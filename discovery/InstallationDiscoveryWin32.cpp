/*
 * On Windows only the registry's record is consulted, which gives one installation or none.
 */
#include "InstallationDiscovery.h"

#include "GameFolderLookup.h"

std::vector<Installation> findInstallations() {
    std::string folder = findGameFolder();
    if (folder.empty())
        return {};
    return {{std::move(folder), ROSMER_SENTENCE("FoundIn", "Windows registry")}};
}
