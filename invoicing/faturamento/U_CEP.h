#pragma once
// The address of a postal code, or the postal codes of an address, asked of the
// maker's postal-code web service; what it answers keeps the city and
// postal-code tables in step.
#include <DBGrids.h>
#include <MemData.h>
#include <StdCtrls.h>

#include "C_Filter.h"
#include "InvokeRegistry.h"

struct TDadosCEP {
  double IDCidade = 0;
  QString CodigoMunicipio, CEP, Endereco, UF, Municipio, Bairro;
};

// The service binding, registered while the module loads.
extern const TInterfaceDef kServicoCep;
extern const TRemotableClassDef kCepStruct, kCepStructArray;
namespace cepstruct {
enum { cod_munic, cep, endereco, uf, nome_munic, bairro };
}
namespace cepstructarray {
enum { item };
}

class TF_CEP : public TFilter {
 public:
  explicit TF_CEP(TComponent *AOwner);

  TEdit *edtMunic, *edtUf, *edtEnd, *edtBairro;
  TNumEdit *spnLimite;
  TSpeedButton *B_Localiza;
  TDBGrid *DBGrid1;
  TDataSource *DS;
  TClientDataSet *CDS;
  TDadosCEP Dados;

  int Consulta(const QString &pCEP);
  int Pesquisa();
  void Inicializa();
  void SincronizaTabelas();
  void B_LocalizaClick(TComponent *Sender);
};

// The elements of a reply (CepStructArray), in reply order. Raises what the
// service or the transport raise.
std::vector<std::unique_ptr<TRemotable>> ChamaServicoCep(const QString &Operacao, const std::vector<QVariant> &Argumentos);
