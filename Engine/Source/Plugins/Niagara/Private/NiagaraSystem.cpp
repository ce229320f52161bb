/*
 * Reports whether a name, stripped of its user namespace, is the burst's count parameter; an unset
 * parameter never matches.
 */
#include "NiagaraSystem.h"

#include "NiagaraUserParameter.h"

UNiagaraSystem::UNiagaraSystem() {}

bool UNiagaraSystem::HasCountParameter(const FName ParameterName) const
{
	return !Burst.CountParameter.IsNone() &&
		   Burst.CountParameter == FNiagaraUserParameter::StripUserNamespace(ParameterName);
}
