#pragma once
// What the payable-title engine and detail read of the incoming-invoice header screen while
// it exists. The screen that adds or changes a note's payable titles registers itself in
// F_Nota_Entrada_Titulo_Pagar for as long as it lives and clears it when it goes.
#include <QString>
#include <QVariant>

struct TNotaEntradaTitulo {
  double SequencialNotaEntrada = 0;
  double CodigoEmpresa = 0;
  QVariant CodigoFornecedor;  // null: the note has no supplier
  double ValorTotal = 0;
  QString NotaEntrada;        // the note's number
  QVariant SequencialCategoriaEntrada;
  QString Especie;            // the note's species code
};

class TNotaEntradaDetalheTitulo {
public:
  virtual ~TNotaEntradaDetalheTitulo() = default;
  // "Adiciona" while the screen adds a payable title for its note, "Modifica" while it changes one.
  QString flag;
  // Empty when the note supplies no due date for the title being added.
  QString InsereDataVencimentoTitulo;
  // The note the screen is editing.
  virtual TNotaEntradaTitulo NotaEntrada() const = 0;
};

extern TNotaEntradaDetalheTitulo *F_Nota_Entrada_Titulo_Pagar;

// One of the note's own titles deleted as the payables delete a title: the clerk's
// question, then the title with its own rows in one transaction. False, with nothing
// asked, when the user may not see the title.
bool ExcluiTituloPagarNotaEntrada(double Titulo);

// The title species of a note's payables, as an SQL expression over the note's category and
// company: the category's species, else the company's default one.
QString EspecieTituloNotaEntrada(const QString &Categoria, const QString &Empresa);
