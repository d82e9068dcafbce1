-- The measure names of the cargo units.
CREATE OR REPLACE VIEW kovra_fis.v_cte_tipo_medida (unidade, tipo_medida) AS
  VALUES ('00'::varchar, 'M3'::varchar), ('01', 'PESO BRUTO'), ('02', 'TONELADA'), ('03', 'UNIDADE'),
         ('04', 'LITROS'), ('05', 'MMBTU');
-- A CT-e with its parties' names, CNPJ/CPF and addresses (prefix by role), its issuer and
-- its trip.
CREATE OR REPLACE VIEW kovra_fis.v_cte AS
 SELECT c.id_cte,
    c.codigo_empresa,
    c.id_categoria_cte,
    c.id_cte_viagem_pedido,
    c.id_emitente,
    c.modelo_documento_fiscal,
    c.especie,
    c.serie,
    c.numero_documento,
    c.codigo_numerico,
    c.chave_acesso,
    c.versao_modal,
    c.situacao,
    c.fechado,
    c.forma_emissao,
    c.contingencia_data,
    c.contingencia_justificativa,
    c.tipo_cte,
    c.tipo_servico,
    c.tomador_papel,
    c.remetente_id_entidade,
    c.expedidor_id_entidade,
    c.recebedor_id_entidade,
    c.destinatario_id_entidade,
    c.tomador_id_entidade,
    c.data_emissao,
    c.cfop,
    c.natureza_operacao,
    c.codigo_municipio_inicio,
    c.municipio_inicio,
    c.uf_inicio,
    c.codigo_municipio_fim,
    c.municipio_fim,
    c.uf_fim,
    c.retira,
    c.observacoes_gerais,
    c.valor_prestacao_servico_total,
    c.valor_receber,
    c.icms_cst,
    c.icms_simples_nacional,
    c.icms_base,
    c.icms_aliquota,
    c.icms_valor,
    c.icms_reducao_base,
    c.informacoes_fisco,
    c.valor_total_carga,
    c.produto_predominante,
    c.rntrc,
    c.registro_ciot,
    c.chave_acesso_complemento,
    c.id_cte_substituido,
    c.sequencial_carta_frete,
    c.cte_importado_terceiro,
    c.documento_emitido_fora_sistema,
    c.usuario_criacao,
    c.usuario_transmissao,
    c.data_autorizacao,
    c.numero_protocolo,
    c.arquivo_tx2,
    c.arquivo_cte,
    c.xml_cancelamento,
    c.data_cancelamento,
    c.numero_protocolo_cancelamento,
    c.justificativa_cancelamento,
    c.usuario_cancelamento,
    vp.id_cte_viagem,
    regexp_replace(e.cnpj::text, '[^0-9]'::text, ''::text, 'g'::text) AS emitente_cnpj,
    e.razao_social AS emitente_razao_social,
    rem.razao_social AS remetente_razao_social,
    exp.razao_social AS expedidor_razao_social,
    rec.razao_social AS recebedor_razao_social,
    des.razao_social AS destinatario_razao_social,
    tom.razao_social AS tomador_razao_social,
        CASE c.tomador_papel
            WHEN 0 THEN c.remetente_id_entidade
            WHEN 1 THEN c.expedidor_id_entidade
            WHEN 2 THEN c.recebedor_id_entidade
            WHEN 3 THEN c.destinatario_id_entidade
            WHEN 4 THEN c.tomador_id_entidade
            ELSE 0::numeric
        END AS id_entidade_email,
        CASE c.tomador_papel
            WHEN 0 THEN rem.razao_social
            WHEN 1 THEN exp.razao_social
            WHEN 2 THEN rec.razao_social
            WHEN 3 THEN des.razao_social
            WHEN 4 THEN tom.razao_social
            ELSE ''::character varying
        END AS tomador_nome,
    COALESCE(cat.documento_manual, 0::numeric) AS documento_manual,
        CASE
            WHEN c.sequencial_carta_frete IS NOT NULL THEN 1
            ELSE 0
        END AS impressa,
    c.valor_prestacao_servico_total AS valor_prest_servico_total
   FROM kovra_fis.cte c
     JOIN kovra_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
     LEFT JOIN kovra_fis.cte_viagem_pedido vp ON vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido
     LEFT JOIN kovra_fis.categoria_cte cat ON cat.id_categoria_cte = c.id_categoria_cte
     LEFT JOIN kovra_ven.entidade rem ON rem.id_entidade = c.remetente_id_entidade
     LEFT JOIN kovra_ven.entidade exp ON exp.id_entidade = c.expedidor_id_entidade
     LEFT JOIN kovra_ven.entidade rec ON rec.id_entidade = c.recebedor_id_entidade
     LEFT JOIN kovra_ven.entidade des ON des.id_entidade = c.destinatario_id_entidade
     LEFT JOIN kovra_ven.entidade tom ON tom.id_entidade = c.tomador_id_entidade;
