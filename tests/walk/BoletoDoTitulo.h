#pragma once
// The clerk's way to one title's slip in the walks.
#include "Clerk.h"

// Opens the titles browser on one title, ticks it and asks its slip from "Boleto": the slip
// dialog, filled with a justification.
inline void PedeBoletoDoTitulo(Clerk &c, const QString &numero, const QString &justificativa) {
  const QString lista = "F_Titulo_Receber_Novo", dialogo = "F_Titulo_Receber_Novo_Detalhe_Boleto";
  c.Menu("ex_titulo_receber");
  c.Window(lista);
  c.Type(lista, "Word_Search", numero);
  c.Click(lista, "B_Pesquisa");
  c.SeeInGrid(lista, "view_TituloReceber", "Número", numero);
  c.Click(lista, "b_SelecionarTodos");
  c.Click(lista, "b_Boleto");
  c.Answer("Confirma a geração do boleto do Título selecionado?", "Sim");
  c.Window(dialogo);
  c.Type(dialogo, "mmJustificativa", justificativa);
}
