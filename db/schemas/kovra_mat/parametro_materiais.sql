-- The materials parameters a load's bank slips read: whether returns of goods received
-- (notes of origin "DE") also get slips.
CREATE TABLE kovra_mat.parametro_materiais (
  codigo_empresa                 numeric(5) PRIMARY KEY,
  devolucao_entrada_boleto       numeric(1) DEFAULT 0,   -- 1: notes of origin 'DE' get bank slips too.
  -- The company's defaults of an energy bill and its automatic refund.
  codigo_tipo_ligacao            numeric(2),
  codigo_grupo_tensao            varchar(2),
  ressarcimento_automatico       varchar(1),
  sequencial_especie_default     numeric(5),
  gerar_titulo_pagar_difal       numeric(1) DEFAULT 0,
  considera_desc_oc_ne           numeric(1) DEFAULT 0,
  permite_baixar_divergencia_ne  numeric(1) DEFAULT 0,
  -- A company may have "DIF (+)" ticked on every item that carries a rate differential.
  marcar_auto_nota_entrada_difal numeric(1),
  -- The text the note's titles are numbered with (the note's number, the complement's).
  complemento_titulo             varchar(10)
);
