#pragma once
// Amount in words, in Brazilian Portuguese.
#include "Classes.h"

#include <QString>

// "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais
// e oitenta e nove centavos": lower case, "mil" without "um", "de reais" after
// whole millions, billions and trillions. The value is rounded to the cent.
// With empty currency names the number alone is written ("dois mil e vinte e
// quatro"), as for days and years.
class TExtenso : public TComponent {
public:
  using TComponent::TComponent;

  double Value() const { return value; }
  void SetValue(double v) { value = v; }

  const QString &MoedaSingular() const { return moedaSingular; }
  void SetMoedaSingular(const QString &s) { moedaSingular = s; }
  const QString &MoedaPlural() const { return moedaPlural; }
  void SetMoedaPlural(const QString &s) { moedaPlural = s; }
  const QString &CentavoSingular() const { return centavoSingular; }
  void SetCentavoSingular(const QString &s) { centavoSingular = s; }
  const QString &CentavoPlural() const { return centavoPlural; }
  void SetCentavoPlural(const QString &s) { centavoPlural = s; }

  // Amounts of a thousand trillion or more, infinity and NaN raise EConvertError.
  QString Text() const;

private:
  double value = 0;
  QString moedaSingular = QStringLiteral("real");
  QString moedaPlural = QStringLiteral("reais");
  QString centavoSingular = QStringLiteral("centavo");
  QString centavoPlural = QStringLiteral("centavos");
};
