#include "units/Building.h"

#include "battle/GameManager.h"
#include "engine/Transform.h"
#include "units/feedback/ProgressBar.h"

void Building::OnPlace() {
    Unit::OnPlace();
    transform().SetLocalScale(startScale);
}

void Building::OnKill(float /*despawnDelay*/) { OnKilledCallback.Invoke(*this); }

void Building::SetTeam(Team team) {
    teamTag = team;
    healthBar->SetFillColor(GameManager::THIS()->constants().GetTeamColor(team));
}
