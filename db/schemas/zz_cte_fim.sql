-- What the document manager's CT-e text writes beyond the CT-e tables of the component
-- manager: the oldest layout's payment, referenced key, pick-up place, delivery forecast and
-- road driver; the interstate ICMS split (DIFA); the exempted ICMS and its benefit code; the
-- previous documents of a CT-e or of its trip order with the role of their issuer; and the
-- vehicles' registry, weights, body and owner.
ALTER TABLE kovra_fis.cte
  ADD COLUMN IF NOT EXISTS chave_acesso_referenciado    varchar(44),
  ADD COLUMN IF NOT EXISTS retirada_diferente           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS retirada_cnpj                varchar(18),
  ADD COLUMN IF NOT EXISTS retirada_razao_social        varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_endereco            varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_numero              varchar(10),
  ADD COLUMN IF NOT EXISTS retirada_bairro              varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_cidade_cod_ibge     numeric(7),
  ADD COLUMN IF NOT EXISTS retirada_cidade              varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_uf                  varchar(2),
  ADD COLUMN IF NOT EXISTS mrodo_data_previsao_entrega  oracle.date,
  ADD COLUMN IF NOT EXISTS mrodo_motorista_nome         varchar(60),
  ADD COLUMN IF NOT EXISTS mrodo_cpf                    varchar(14),
  ADD COLUMN IF NOT EXISTS difa_base_calc_uf_destino    numeric(15,2),
  ADD COLUMN IF NOT EXISTS difa_aliquota_uf_destino     numeric(7,4),
  ADD COLUMN IF NOT EXISTS difa_aliquota_interestadual  numeric(7,4),
  ADD COLUMN IF NOT EXISTS difa_percentual_partilha     numeric(7,4),
  ADD COLUMN IF NOT EXISTS difa_valor_icms_uf_destino   numeric(15,2),
  ADD COLUMN IF NOT EXISTS difa_valor_icms_uf_inicio    numeric(15,2),
  ADD COLUMN IF NOT EXISTS difa_percentual_combate_pobre numeric(7,4),
  ADD COLUMN IF NOT EXISTS difa_valor_combate_pobreza   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desoneracao_icms       numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_beneficio_icms        varchar(10),
  -- 0 sender, 1 dispatcher, 2 receiver, 3 addressee, 4 taker; null: found by the key's CNPJ
  ADD COLUMN IF NOT EXISTS emissor_doc_anterior_papel   numeric(1);

-- The pick-up place of a document carried by a 2.00 CT-e.
ALTER TABLE kovra_fis.cte_documento
  ADD COLUMN IF NOT EXISTS retirada_diferente       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS retirada_cnpj            varchar(18),
  ADD COLUMN IF NOT EXISTS retirada_razao_social    varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_endereco        varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_numero          varchar(10),
  ADD COLUMN IF NOT EXISTS retirada_bairro          varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_cidade_cod_ibge numeric(7),
  ADD COLUMN IF NOT EXISTS retirada_cidade          varchar(60),
  ADD COLUMN IF NOT EXISTS retirada_uf              varchar(2);

ALTER TABLE kovra_fis.cte_viagem_pedido
  ADD COLUMN IF NOT EXISTS emissor_doc_anterior_papel numeric(1);

-- Keys of the documents that came before a CT-e (a trip order's, or a CT-e's own).
CREATE TABLE IF NOT EXISTS kovra_fis.cte_docanterior (
  id_cte_docanterior numeric(10) PRIMARY KEY,
  id_cte             numeric(10) NOT NULL REFERENCES kovra_fis.cte ON DELETE CASCADE,
  chave_acesso       varchar(44)
);
CREATE TABLE IF NOT EXISTS kovra_fis.viagem_pedido_docanterior (
  id_viagem_pedido_docanterior numeric(10) PRIMARY KEY,
  id_cte_viagem_pedido         numeric(10) NOT NULL REFERENCES kovra_fis.cte_viagem_pedido ON DELETE CASCADE,
  chave_acesso                 varchar(44)
);

-- owner_tipo F (person) or J (company); tipo_propriedade_veiculo P own, T third party's.
ALTER TABLE kovra_fis.cte_veiculo
  ADD COLUMN IF NOT EXISTS codigo_equipamento       varchar(10),
  ADD COLUMN IF NOT EXISTS renavam                  varchar(11),
  ADD COLUMN IF NOT EXISTS tara                     numeric(6),
  ADD COLUMN IF NOT EXISTS capacidade_kg            numeric(10),
  ADD COLUMN IF NOT EXISTS capacidade_m3            numeric(3),
  ADD COLUMN IF NOT EXISTS tipo_propriedade_veiculo varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_carroceria          varchar(2),
  ADD COLUMN IF NOT EXISTS uf                       varchar(2),
  ADD COLUMN IF NOT EXISTS proprietario_tipo        varchar(1),
  ADD COLUMN IF NOT EXISTS proprietario_cpf_cnpj    varchar(18),
  ADD COLUMN IF NOT EXISTS proprietario_rntrc       varchar(8),
  ADD COLUMN IF NOT EXISTS proprietario_nome        varchar(60),
  ADD COLUMN IF NOT EXISTS proprietario_ie          varchar(20),
  ADD COLUMN IF NOT EXISTS proprietario_uf          varchar(2);
