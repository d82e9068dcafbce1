-- Retained ICMS-ST: the units of a purchase item each outbound note consumed.
CREATE TABLE kovra_ven.controle_icmsst_retido (
  id_controle_icmsst_retido numeric(10) PRIMARY KEY,
  sequencial_nota_entrada   numeric(10),
  codigo_material           numeric(10),
  sequencial_nota_saida     numeric(10),
  unidades_utilizadas       numeric(15,4),
  unidades_disponiveis      numeric(15,4)
);
