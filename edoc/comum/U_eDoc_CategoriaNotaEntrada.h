#pragma once
// The incoming note's category before its NF-e goes, the same in both managers.

// Refuses (an Exception naming the category) a note typed in the incoming notes (origin 'ES')
// whose category moves no stock on entry and names no reversal movement for a cancellation.
void VerificaCategoriaNotaEntrada(double IdNota);
