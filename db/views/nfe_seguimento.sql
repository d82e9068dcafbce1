-- The fields a layout may use: the columns of the data view, each with its title.
CREATE OR REPLACE VIEW kovra_ven.v_exp_expedicao_campos_disp (campo, descricao, permite_edicao) AS
  VALUES ('NUMERO_NOTA'::varchar, 'Nota Fiscal'::varchar, 0::numeric),
         ('SERIE', 'Serie', 0), ('CHAVE_ACESSO', 'Chave de Acesso', 0), ('NUMERO_PEDIDO', 'Pedido', 0),
         ('CODIGO_PRODUTO', 'Produto', 0), ('DESCRICAO_PRODUTO', 'Descricao', 0),
         ('CODIGO_BARRAS', 'Codigo de Barras', 0), ('PESO_LIQUIDO', 'Peso Liquido', 0),
         ('DATA_PRODUCAO', 'Data Producao', 0), ('HORA_LEITURA', 'Hora Leitura', 0),
         ('TEXTO_FIXO', 'Texto Fixo', 1), ('ZEROS', 'Zeros', 1);

CREATE OR REPLACE VIEW kovra_ven.v_arquivo_expedicao AS
  SELECT c.id_layout_arquivo_exp_rec, c.campo, d.descricao, c.formato, c.ordem, d.permite_edicao
    FROM kovra_ven.layout_exp_rec_campos c
    JOIN kovra_ven.v_exp_expedicao_campos_disp d ON d.campo = c.campo;

CREATE OR REPLACE VIEW kovra_ven.v_dados_layout_arquivo_exp_rec AS
  SELECT nf.id_nota_fiscal, ns.nota_saida AS numero_nota, ns.serie, nf.chave_acesso,
         p.numero_pedido, l.codigo_produto, l.descricao_produto, l.codigo_barras, l.peso_liquido,
         to_char(l.data_producao, 'DD/MM/YYYY') AS data_producao,
         to_char(l.data_leitura, 'DD/MM/YYYY HH24:MI:SS') AS hora_leitura,
         NULL::varchar AS texto_fixo, NULL::varchar AS zeros
    FROM kovra_nfe.nota_fiscal nf
    JOIN kovra_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
    JOIN kovra_ven.expedicao_leitura l ON l.sequencial_nota_saida = ns.sequencial_nota_saida
    LEFT JOIN kovra_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido;
