/*
 * Points the helpers' JSON and image fetches at the game library, through the facade of whichever
 * thread calls them.
 */
#include "api/resource_fetch_install.h"

#include "api/backend.h"
#include "helper/resource_fetch.h"

void installResourceFetch() {
  ResourceFetch& fetch = resourceFetch();
  fetch.json = [](const QString& path) { return Backend::backendFacade().Game.getJsonResource(path); };
  fetch.image = [](const QString& path) { return Backend::backendFacade().Game.getImageResource(path); };
}
