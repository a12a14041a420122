"""Ready-made skeletons: figures, effects and props."""
