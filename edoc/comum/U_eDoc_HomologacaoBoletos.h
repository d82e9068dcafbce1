#pragma once
// Whether the slips of the notes of key list 7 may go out: every receivable title that has no
// supplier authorisation code yet needs its account and collection kind approved
// (VerificaHomologacaoBoleto, which tells the clerk what is missing). Without titles the
// answer is `SemTitulos`: the document manager stops quietly, the component manager lets the
// slip form tell the clerk there is no slip.
bool BoletosHomologadosDasNotas(bool SemTitulos);
