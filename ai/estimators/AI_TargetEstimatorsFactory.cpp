/*
 * Builds the six scorers once, when the factory is constructed, and picks one of them by opponent
 * type. The factory keeps ownership, so a reference from GetEstimator is good only as long as the
 * factory lives and its members are not replaced.
 */
#include "ai/estimators/AI_TargetEstimatorsFactory.h"

#include "ai/estimators/AI_TargetEstimatorOilCapture.h"
#include "ai/estimators/AI_TargetEstimatorScience.h"
#include "ai/estimators/AI_TargetEstimatorSurvive.h"
#include "ai/estimators/AI_TargetEstimatorTactics.h"
#include "ai/estimators/AI_TargetEstimatorTowns.h"
#include "ai/estimators/AI_TargetEstimatorTutorial.h"

AI_TargetEstimatorsFactory::AI_TargetEstimatorsFactory()
    : survive(std::make_unique<AI_TargetEstimatorSurvive>()),
      oilCapture(std::make_unique<AI_TargetEstimatorOilCapture>()),
      tutorial(std::make_unique<AI_TargetEstimatorTutorial>()),
      tactics(std::make_unique<AI_TargetEstimatorTactics>()),
      people(std::make_unique<AI_TargetEstimatorTowns>()),
      science(std::make_unique<AI_TargetEstimatorScience>()) {}

I_AI_TargetEstimator& AI_TargetEstimatorsFactory::GetEstimator(AI_Types aiType) const {
  switch (aiType) {
    case AI_Types::Tutorial: return *tutorial;
    case AI_Types::OilCapture: return *oilCapture;
    case AI_Types::Tactics: return *tactics;
    // The towns scorer is held in the member named `people`.
    case AI_Types::Towns: return *people;
    case AI_Types::Science: return *science;
    // Falling back to a real scorer lets the function return a reference in every case.
    default: return *survive;
  }
}
