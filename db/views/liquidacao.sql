-- Under the table's own name, which the screen names without a schema.
CREATE VIEW public.work_recebimento AS
  SELECT sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber, conta_acrescimo1,
         codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data,
         conta_acrescimo2, conta_desconto1, conta_desconto2, observacao
    FROM kovra_fin.work_recebimento_sessao
   WHERE sessao = kovra.sessao_atual();

-- The cheques of the cheque settlements, with their settled value and the names the
-- settlement shows beside their codes.
CREATE OR REPLACE VIEW kovra_fin.v_cheque_pre AS
  SELECT c.*, (SELECT sum(r.valor_liquido) FROM kovra_fin.link_recebimento_cheque l
                 JOIN kovra_fin.recebimento_titulo_cheque r ON r.id_recebimento_titulo_cheque = l.id_recebimento_titulo_cheque
                WHERE l.sequencial_cheque_pre = c.sequencial_cheque_pre) valor_baixado,
         b.nome banco, cl.razao_social cliente, em.descricao empenho, e.codigo_especie, e.descricao descricao_especie
    FROM kovra_fin.cheque_pre c
    LEFT JOIN kovra_fin.banco b ON b.codigo_banco = c.codigo_banco
    LEFT JOIN kovra_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
    LEFT JOIN kovra_ger.empenho em ON em.codigo_empenho = c.codigo_empenho
    LEFT JOIN kovra_fin.especie_titulo e ON e.sequencial_especie_titulo = c.sequencial_especie_titulo;
