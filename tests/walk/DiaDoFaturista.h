#pragma once
// The world of the walk, as scripts/run.sh gives it to a clerk: a database built like the
// demo (a clone of the template), every stand-in of kovra-sandbox on free ports with the
// demo's service addresses pointed at them, the fiscal components' settings files and the
// demo company's certificate, a print folder standing for every printer, and the host's
// main window logged in as "faturista" (or another demo login) with both modules loaded
// from the build.
#include "Clerk.h"
#include "FakeTaxAuthority.h"
#include "HostSession.h"
#include "MainWindow.h"
#include "TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

class DiaDoFaturista : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Runs the walk; a failed step fails the test, naming itself.
  void Caminha(const std::function<void(Clerk &)> &walk);
  // What the flows wrote, read back as the administrator.
  QString Banco(const QString &sql) const { return db.Scalar(sql); }
  // The files printed so far (names in the print folder).
  QStringList Impressos() const;
  // The page grid of a text-printer job of the print folder (its name without extension).
  QString Pagina(const QString &trabalho) const;
  // Opções > Impressão por nome with the stand-alone notes' list open: the layout, then the
  // notes (the dialog grabbed), printing from the preview where the layout opens one; the page
  // grid of the run's job, the print folder's Trabalho-th.
  QString ImprimeNotaAvulsaPorNome(Clerk &c, const QString &Layout, const QString &Notas, int Trabalho,
                                   bool Previa = false);
  // The text of a PDF as pdftotext reads it.
  static QString TextoDoPdf(const QString &arquivo);
  // The tax authority's stand-in, to be told how to answer.
  FakeTaxAuthority &Autoridade() const;

  TestDatabase db;
  QString usuario = "faturista";  // the demo login the host logs in with (its password is the same)
  QTemporaryDir programa, sandboxDados;
  QString pasta;       // build/walk/<test>: grabs
  QString impressoes;  // build/walk/<test>/impressao: KOVRA_PRINT_TO
  std::map<QString, std::shared_ptr<void>> sandbox;  // by service name
  std::unique_ptr<HostSession> session;
  std::unique_ptr<MainWindow> janela;
  std::unique_ptr<Clerk> clerk;
};

// A new correction letter typed on the letter screen `tela` and sent, seen in its list
// under its event number.
void EnviaCarta(Clerk &c, const QString &tela, const QString &texto, const QString &numero);
// Whether the warning that an account's range of slip numbers nears its end shows.
bool FaixaAcabando(Clerk &c);
// Waits for the message holding `mensagem`, leaving by "Ok" every warning of a range of slip
// numbers near its end that a slip made on the way shows first (the message is not answered).
void PassaAvisosDaFaixa(Clerk &c, const QString &mensagem, int timeoutMs = 120000);
// Vendas > Nota Avulsa > Novo, the stand-alone notes' list open: a note on nature 90001 for
// customer 1002 on payment condition 1, with 2 boxes (20,5 kg at 14,5) of product 1001 on IPI
// situation 53 and PIS 07, in the steps <passo>-nova and <passo>-item; the note's window stays
// open. Returns the note's number.
QString DigitaNotaAvulsa(Clerk &c, const QString &passo);
