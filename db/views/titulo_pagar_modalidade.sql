-- The launch forms, service types, service complements and TED purposes of the paying banks
-- whose modality screen reads them from the database rather than from a fixed list: Banrisul
-- (41), Safra (422), Sofisa (637) and Sicoob (756). "tipo" tells the kind of payment
-- (C credit, B slip, T bill or tribute with a barcode, I tribute, P PIX); "eviar_observacao"
-- whether the title's electronic-payment observation goes with it.
CREATE OR REPLACE VIEW kovra_fin.v_descricao_modalidade_pagto AS
SELECT v.modalidade_pagamento::varchar(3) modalidade_pagamento, v.descricao_modalidade::varchar(100) descricao_modalidade,
       v.codigo_banco::numeric(4) codigo_banco, v.tipo::varchar(1) tipo, v.eviar_observacao::numeric(1) eviar_observacao
  FROM (VALUES
    ('01', 'Crédito em Conta Corrente', 41, 'C', 1), ('03', 'DOC/TED', 41, 'C', 1),
    ('05', 'Crédito em Conta Poupança', 41, 'C', 1), ('10', 'OP à Disposição', 41, 'C', 1),
    ('41', 'TED - Outra Titularidade', 41, 'C', 1), ('43', 'TED - Mesma Titularidade', 41, 'C', 1),
    ('45', 'Transferências via PIX', 41, 'P', 1), ('20', 'Pagamento com Autenticação', 41, 'B', 0),
    ('30', 'Liquidação de Títulos do Próprio Banco', 41, 'B', 0), ('31', 'Pagamento de Títulos de Outros Bancos', 41, 'B', 0),
    ('11', 'Pagamento de Contas e Tributos com Código de Barras', 41, 'T', 0),
    ('16', 'Tributo - DARF Normal', 41, 'I', 0), ('17', 'Tributo - GPS (Guia da Previdência Social)', 41, 'I', 0),
    ('18', 'Tributo - DARF Simples', 41, 'I', 0),
    ('CC', 'Crédito em Conta Corrente', 422, 'C', 1), ('DOC', 'DOC', 422, 'C', 1), ('TED', 'TED', 422, 'C', 1),
    ('CHQ', 'Cheque Administrativo', 422, 'C', 0), ('CAB', 'Cobrança Safra', 422, 'B', 0),
    ('COB', 'Cobrança de Outros Bancos', 422, 'B', 0),
    ('01', 'Crédito em Conta Corrente', 637, 'C', 1), ('03', 'DOC/TED', 637, 'C', 1), ('04', 'Cartão Salário', 637, 'C', 1),
    ('05', 'Crédito em Conta Poupança', 637, 'C', 1), ('41', 'TED - Outra Titularidade', 637, 'C', 1),
    ('43', 'TED - Mesma Titularidade', 637, 'C', 1), ('44', 'TED para Transferência de Conta Investimento', 637, 'C', 1),
    ('50', 'Débito em Conta Corrente', 637, 'C', 0), ('70', 'Extrato para Gestão de Caixa', 637, 'C', 0),
    ('30', 'Liquidação de Títulos do Próprio Banco', 637, 'B', 0), ('31', 'Pagamento de Títulos de Outros Bancos', 637, 'B', 0),
    ('11', 'Pagamento de Contas e Tributos com Código de Barras', 637, 'T', 0),
    ('16', 'Tributo - DARF Normal', 637, 'I', 0), ('17', 'Tributo - GPS (Guia da Previdência Social)', 637, 'I', 0),
    ('18', 'Tributo - DARF Simples', 637, 'I', 0), ('22', 'Tributo - GARE-SP ICMS', 637, 'I', 0),
    ('25', 'Tributo - IPVA', 637, 'I', 0), ('27', 'Tributo - DPVAT', 637, 'I', 0),
    ('45', 'Pix Transferência', 637, 'P', 1), ('47', 'Pix QR-CODE', 637, 'P', 0),
    ('01', 'Crédito em Conta Corrente', 756, 'C', 1), ('03', 'DOC/TED', 756, 'C', 1),
    ('05', 'Crédito em Conta Poupança', 756, 'C', 1), ('41', 'TED - Outra Titularidade', 756, 'C', 1),
    ('43', 'TED - Mesma Titularidade', 756, 'C', 1), ('30', 'Liquidação de Títulos do Próprio Banco', 756, 'B', 0),
    ('31', 'Pagamento de Títulos de Outros Bancos', 756, 'B', 0),
    ('11', 'Pagamento de Contas e Tributos com Código de Barras', 756, 'T', 0),
    ('16', 'Tributo - DARF Normal', 756, 'I', 0), ('17', 'Tributo - GPS (Guia da Previdência Social)', 756, 'I', 0),
    ('18', 'Tributo - DARF Simples', 756, 'I', 0)
  ) v (modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao);

CREATE OR REPLACE VIEW kovra_fin.v_finalidade_doc_pagto AS
SELECT v.finalidade_doc::varchar(5) finalidade_doc, v.descricao_finalidade_doc::varchar(100) descricao_finalidade_doc,
       b.codigo_banco::numeric(4) codigo_banco
  FROM (VALUES ('3', 'Pagamento de Títulos'), ('20', 'Pagamento a Fornecedores'), ('30', 'Pagamento de Salários'),
               ('98', 'Diversos')) v (finalidade_doc, descricao_finalidade_doc)
 CROSS JOIN (VALUES (41), (637), (756)) b (codigo_banco);

CREATE OR REPLACE VIEW kovra_fin.v_comp_tipo_servico_pagto AS
SELECT v.comp_tipo_servico::varchar(3) comp_tipo_servico, v.descricao_comp_tipo_servico::varchar(100) descricao_comp_tipo_servico,
       b.codigo_banco::numeric(4) codigo_banco
  FROM (VALUES ('01', 'Crédito em Conta'), ('02', 'Pagamento de Aluguel/Condomínio'), ('03', 'Pagamento de Duplicata/Títulos'),
               ('07', 'Pagamento a Fornecedores'), ('99', 'Outros')) v (comp_tipo_servico, descricao_comp_tipo_servico)
 CROSS JOIN (VALUES (41), (637), (756)) b (codigo_banco);

CREATE OR REPLACE VIEW kovra_fin.v_finalidade_ted_pagto AS
SELECT v.finalidade_ted::varchar(5) finalidade_ted, v.descricao_finalidade_ted::varchar(100) descricao_finalidade_ted,
       b.codigo_banco::numeric(4) codigo_banco
  FROM (VALUES ('1', 'Pagamento de Impostos, Tributos e Taxas'), ('3', 'Pagamento de Dividendos'),
               ('5', 'Pagamento de Fornecedores'), ('10', 'Crédito em Conta'), ('99999', 'Outros')) v (finalidade_ted, descricao_finalidade_ted)
 CROSS JOIN (VALUES (41), (637), (756)) b (codigo_banco);
