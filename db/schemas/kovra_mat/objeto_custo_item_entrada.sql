CREATE SEQUENCE kovra_mat.sq_objeto_custo_item_entrada;
CREATE TABLE kovra_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric(12) PRIMARY KEY,
  sequencial_nota_entrada      numeric(10) NOT NULL,
  codigo_material              numeric(10) NOT NULL,
  codigo_almoxarifado          numeric(10) NOT NULL,
  codigo_objeto_custo          numeric(10),
  valor                        numeric(15,2),
  quantidade_os_manutencao     numeric(15,4),
  -- The account of a cost row (the import writes the one its split gives).
  codigo_empenho               numeric(10),
  -- Where an incoming item's cost goes: the destination rows of its financial distribution
  -- (asset, fuel, service orders), the trip expenses of CT-e trips that a carrier bills, and
  -- what the row dialog checks them against (fleet and industrial service orders, the fuel
  -- family of the company, the commitments a material's group allows).
  id_bem                       numeric(10),
  quantidade_combustivel       numeric(15,4),
  km_atual                     numeric(10),
  num_os_manutencao_industrial numeric(10),
  num_os_frotas                numeric(10)
);
CREATE INDEX objeto_custo_item_entrada_item ON kovra_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);
