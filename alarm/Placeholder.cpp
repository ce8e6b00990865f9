// Replaced as this folder gains its code.
