CREATE OR REPLACE VIEW kovra_ven.v_entidade AS
 SELECT entidade.id_entidade,
    entidade.codigo_entidade,
    entidade.razao_social,
    entidade.fantasia,
    entidade.cpf_cnpj,
    entidade.uf,
    entidade.e_mail,
    entidade.ativa,
    entidade.ignorar_consulta_sefaz,
    entidade.naocontribuinte_icms,
    entidade.inscricao_suframa,
    entidade.rg_inscricao,
    entidade.endereco,
    entidade.numero,
    entidade.bairro,
    entidade.cep,
    entidade.telefone,
    entidade.inscricao_municipal,
    entidade.tipo_pessoa,
    entidade.simples_nacional,
    entidade.cidade,
    entidade.tipo_entidade,
    entidade.nome
   FROM kovra_ven.entidade;

-- The manifest's type lists.
CREATE OR REPLACE VIEW kovra_fis.v_tipo_carga AS
  SELECT v.codigo "Código", v.descricao "Descrição" FROM (VALUES
    ('01', 'Granel sólido'), ('02', 'Granel líquido'), ('03', 'Frigorificada'), ('04', 'Conteinerizada'),
    ('05', 'Carga Geral'), ('06', 'Neogranel'), ('07', 'Perigosa (granel sólido)'), ('08', 'Perigosa (granel líquido)'),
    ('09', 'Perigosa (carga frigorificada)'), ('10', 'Perigosa (conteinerizada)'), ('11', 'Perigosa (carga geral)'))
    v(codigo, descricao);
CREATE OR REPLACE VIEW kovra_fis.v_tipo_vale_pedagio AS
  SELECT v.codigo, v.descricao, v.codigo || ' - ' || v.descricao tipo FROM (VALUES
    ('01', 'TAG'), ('02', 'Cupom'), ('03', 'Cartão')) v(codigo, descricao);
CREATE OR REPLACE VIEW kovra_fis.v_combinacao_veicular AS
  SELECT v.codigo, v.descricao, v.codigo || ' - ' || v.descricao tipo FROM (VALUES
    ('02', 'Veículo Comercial 2 eixos'), ('03', 'Veículo Comercial 3 eixos'), ('04', 'Veículo Comercial 4 eixos'),
    ('05', 'Veículo Comercial 5 eixos'), ('06', 'Veículo Comercial 6 eixos'), ('07', 'Veículo Comercial 7 eixos'),
    ('08', 'Veículo Comercial 8 eixos'), ('09', 'Veículo Comercial 9 eixos'), ('10', 'Veículo Comercial 10 eixos'))
    v(codigo, descricao);
CREATE OR REPLACE VIEW kovra_fis.v_tipo_pagamento_frete AS
  SELECT v.codigo, v.descricao FROM (VALUES (0::numeric, 'Pagamento a Vista'), (1::numeric, 'Pagamento a Prazo'))
    v(codigo, descricao);
CREATE OR REPLACE VIEW kovra_fis.v_tipo_componente_frete AS
  SELECT v.codigo, v.descricao FROM (VALUES ('01', 'Vale Pedágio'), ('02', 'Impostos, taxas e contribuições'),
    ('03', 'Despesas (bancárias, meios de pagamento, outras)'), ('04', 'Frete'), ('99', 'Outros')) v(codigo, descricao);
