-- Stand-ins of the order package members the card checkout calls, the slip history's
-- package, and the writer of an integration's bearer token.

-- The amount to pre-authorise: the order's items at their prices, raised by its
-- pre-authorisation percent.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.busca_valor_pre_autorizacao"(p_sequencial_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(sum(coalesce(nullif(i.quantidade_peso, 0), i.quantidade) * i.valor_unitario)
               * (1 + coalesce(max(p.percentual_pre_autorizacao), 0) / 100), 2)
    FROM kovra_ven.item_pedido i JOIN kovra_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
   WHERE i.sequencial_pedido = p_sequencial_pedido AND coalesce(i.cancelado, 0) = 0
$$;

-- Brings the order's pre-authorisation percent up to date (the stand-in keeps what it has,
-- 10 when it has none).
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.atualiza_perc_pre_autorizacao"(p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql AS $$
  UPDATE kovra_ven.pedido SET percentual_pre_autorizacao = coalesce(percentual_pre_autorizacao, 10)
   WHERE sequencial_pedido = p_sequencial_pedido
$$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.inserir_notificacao_link_pgto"(p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO kovra_ven.notificacao_link_pagamento (sequencial_pedido, url_link)
  SELECT sequencial_pedido, url_link FROM kovra_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido
$$;

CREATE OR REPLACE FUNCTION kovra_fin."pkg_historico_plugboleto.inserir_log"(p_sequencial_titulo_receber numeric,
    p_json text, p_json_retorno text, p_resultado varchar, p_mensagem text)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO kovra_fin.historico_plugboleto (id_historico_plugboleto, sequencial_titulo_receber, data, usuario,
      json_envio, json_retorno, resultado, mensagem)
  VALUES (nextval('kovra_fin.sq_historico_plugboleto'), p_sequencial_titulo_receber, oracle.sysdate(),
          upper(session_user), p_json, p_json_retorno, p_resultado, p_mensagem)
$$;

-- An integration's new bearer token and its validity: the token is a secret no clerk may
-- write, so the transport stores it through here (an ERP user's session only).
CREATE OR REPLACE FUNCTION kovra_mat.grava_token_integracao(p_id_integracao_api numeric, p_token text,
                                                            p_validade timestamp)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM kovra.confere_segredo('kovra_mat.integracao_api.token', NULL);
  UPDATE kovra_mat.integracao_api SET token = p_token, validade_token = p_validade
   WHERE id_integracao_api = p_id_integracao_api;
END $$;
