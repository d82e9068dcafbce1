#pragma once
// The delivery-order report ("Ordem de Entrega") of the notes of key list 0, built
// once on the form that prints it.
class TComponent;
class TDataSource;
class TQuery;
class TppDBPipeline;
class TppImage;
class TppReport;

struct TOrdemCarregamento {
  TQuery *Q_Ordem_Carregamento = nullptr;
  TDataSource *DS_Ordem_Carregamento = nullptr;
  TppDBPipeline *BD_Ordem_Carregamento = nullptr;
  TppReport *RP_Ordem_Carregamento = nullptr;
  TppImage *ppImage1 = nullptr;
};

TOrdemCarregamento CriaOrdemCarregamento(TComponent *Owner);

// Loads the company logo into the report the first time it prints (the image's tag
// remembers it); a logo that cannot be read leaves the report without it.
void CarregaLogoOrdemCarregamento(TppImage *ppImage1);
