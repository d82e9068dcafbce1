-- The rest of what the document manager's CT-e text reads: the substitute CT-e's reference
-- to the taker's own document, the annulled CT-e, the issuer's address complement, the
-- taker's ICMS standing and the addressee's SUFRAMA registration, and the carried
-- documents' delivery forecast, PIN and tax totals.
-- Added after kovra_fis.v_cte is made, so that view (c.*) keeps its columns.
ALTER TABLE kovra_fis.cte
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_cte_original  varchar(44),
  -- 1: the taker pays ICMS; then which document of his the substitute CT-e refers to
  ADD COLUMN IF NOT EXISTS ctesub_tomador_icms            numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_chv_nfe_emitido_tomador numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_nfe           varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_chv_cte_emitido_tomador numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_cte           varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_inf_nfe_cte_tomador     numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_cnpj                    varchar(18),
  ADD COLUMN IF NOT EXISTS ctesub_modelo_documento        varchar(2),
  ADD COLUMN IF NOT EXISTS ctesub_serie                   varchar(3),
  ADD COLUMN IF NOT EXISTS ctesub_numero_documento        varchar(9),
  ADD COLUMN IF NOT EXISTS ctesub_valor_documento         numeric(15,2),
  ADD COLUMN IF NOT EXISTS ctesub_data_emissao            oracle.date,
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_anulacao      varchar(44),
  ADD COLUMN IF NOT EXISTS cteanu_ch_acesso_anulada       varchar(44),
  ADD COLUMN IF NOT EXISTS cteanu_data_declara_nao_icms   oracle.date;

ALTER TABLE kovra_fis.empresa
  ADD COLUMN IF NOT EXISTS complemento varchar(60);

-- naocontribuinte_icms: 1 not an ICMS contributor, 0 one; unset, an entity without a state
-- registration counts as none.
ALTER TABLE kovra_ven.entidade
  ADD COLUMN IF NOT EXISTS naocontribuinte_icms numeric(1),
  ADD COLUMN IF NOT EXISTS inscricao_suframa    varchar(9);

ALTER TABLE kovra_fis.cte_documento
  ADD COLUMN IF NOT EXISTS data_previsao_entrega oracle.date,
  ADD COLUMN IF NOT EXISTS nfe_pin               varchar(9),
  ADD COLUMN IF NOT EXISTS base_calculo_icms     numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms            numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_st       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_st              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_produtos        numeric(15,2);
