CREATE OR REPLACE VIEW kovra_fis.v_reinf_classificacao_servicos AS
  SELECT codigo, descricao FROM kovra_fis.reinf_classificacao_servico;
CREATE OR REPLACE VIEW kovra_fis.v_reinf_tipo_processo AS
  SELECT 1::numeric codigo, 'Administrativo'::varchar descricao UNION ALL SELECT 2, 'Judicial';
CREATE OR REPLACE VIEW kovra_fis.v_reinf_indicativo_suspensao AS
  SELECT v.codigo::varchar codigo, v.descricao::varchar descricao FROM (VALUES
    ('01', 'Liminar em Mandado de Segurança'),
    ('02', 'Depósito Judicial do Montante Integral'),
    ('03', 'Depósito Administrativo do Montante Integral'),
    ('04', 'Antecipação de Tutela'),
    ('05', 'Liminar em Medida Cautelar'),
    ('08', 'Sentença em Mandado de Segurança Favorável ao Contribuinte'),
    ('09', 'Sentença em Ação Ordinária Favorável ao Contribuinte e Confirmada pelo TRF'),
    ('10', 'Acórdão do TRF Favorável ao Contribuinte'),
    ('11', 'Acórdão do STJ em Recurso Especial Favorável ao Contribuinte'),
    ('12', 'Acórdão do STF em Recurso Extraordinário Favorável ao Contribuinte'),
    ('13', 'Sentença 1ª instância não transitada em julgado com efeito suspensivo'),
    ('90', 'Decisão Definitiva a favor do contribuinte'),
    ('92', 'Sem suspensão da exigibilidade')) v (codigo, descricao);
