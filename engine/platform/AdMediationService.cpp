/*
 * Keeps a non-owning pointer to the running service, null until one is installed.
 */
#include "engine/platform/AdMediationService.h"

namespace platform {
namespace {

AdMediationService* installed = nullptr;

} // namespace

AdMediationService* AdMediation() {
    return installed;
}

void InstallAdMediation(AdMediationService* service) {
    installed = service;
}

} // namespace platform
