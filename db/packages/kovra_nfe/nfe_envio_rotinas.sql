-- Stand-ins of the database routines that the component manager's NF-e send, resolve and
-- cancellation call.

-- The session's user for the routines that stamp who did what.
CREATE OR REPLACE FUNCTION kovra."pkg_kovra.set_usuario"(p_usuario varchar) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('kovra.usuario', coalesce(p_usuario, ''), false);
END $$;

-- The note's emission form and contingency reason; a note still in typing gets the
-- access key of its new form (the form is one of the key's digits).
CREATE OR REPLACE FUNCTION kovra_nfe."pkg_nota_fiscal.setarformaemissao"(p_id_nota numeric, p_forma_emissao numeric,
                                                                         p_justificativa varchar)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_nfe.nota_fiscal
     SET forma_emissao = p_forma_emissao, motivo_contingencia = nullif(p_justificativa, ''),
         data_contingencia = CASE WHEN p_forma_emissao <> 1 THEN oracle.sysdate() END
   WHERE id_nota_fiscal = p_id_nota;
  UPDATE kovra_nfe.nota_fiscal
     SET chave_acesso = coalesce(kovra_nfe.chave_acesso_contingencia(id_nota_fiscal), chave_acesso)
   WHERE id_nota_fiscal = p_id_nota AND situacao IN ('D', 'P') AND chave_acesso IS NOT NULL
     AND substr(chave_acesso, 35, 1) <> p_forma_emissao::text;
END $$;

-- The receivable titles of the outbound notes of an NF-e: by the note on the title or by
-- their link to it.
CREATE OR REPLACE FUNCTION kovra_nfe.titulos_da_nota(p_id_nota_fiscal numeric) RETURNS SETOF numeric
LANGUAGE sql STABLE AS $f$
  SELECT t.sequencial_titulo_receber FROM kovra_fin.titulo_receber t
    JOIN kovra_mat.nota_saida s ON s.sequencial_nota_saida = t.sequencial_nota_saida
   WHERE s.id_nota_fiscal = p_id_nota_fiscal
  UNION
  SELECT r.sequencial_titulo_receber FROM kovra_fin.relacionamento_titulo_receber r
    JOIN kovra_mat.nota_saida s ON s.sequencial_nota_saida = r.sequencial_nota_saida
   WHERE s.id_nota_fiscal = p_id_nota_fiscal
$f$;

-- The database side of a cancellation: who, when, why, the outbound note cancelled and its
-- receivable titles settled by the cancellation (kovra_fin.baixa_de_recebimentos), so that a
-- cancelled sale is no longer collected nor its slip printed. A title that already received
-- something stops the cancellation: its receipt is cancelled first.
-- The NF-e's own situation is the manager's to write once the authority accepted.
CREATE OR REPLACE FUNCTION kovra_nfe."pkg_nota_fiscal.cancelar_nfe"(p_id_nota_fiscal numeric, p_reimprime_nota numeric,
    p_justificativa varchar, p_data_cancelamento oracle.date, p_motivo_cancelamento varchar,
    p_id_recepcao_fisica numeric, p_sequencia_pedido_destino numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_usuario varchar := coalesce(nullif(current_setting('kovra.usuario', true), ''), upper(session_user::text));
  v_recebido varchar;
BEGIN
  IF nullif(trim(p_justificativa), '') IS NULL THEN
    RAISE EXCEPTION 'Justificativa do cancelamento da nota % não informada', p_id_nota_fiscal;
  END IF;
  SELECT string_agg(t.numero_titulo, ', ' ORDER BY t.numero_titulo) INTO v_recebido
    FROM kovra_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber IN (SELECT kovra_nfe.titulos_da_nota(p_id_nota_fiscal))
     AND coalesce(t.valor_recebido, 0) > 0;
  IF v_recebido IS NOT NULL THEN
    RAISE EXCEPTION 'A NF-e não pode ser cancelada: o(s) título(s) a receber % já tem recebimento. Cancele a baixa do título para continuar o cancelamento.', v_recebido;
  END IF;
  UPDATE kovra_nfe.nota_fiscal
     SET justificativa_cancelamento = p_justificativa, motivo_cancelamento = p_motivo_cancelamento,
         reimprime_nota = p_reimprime_nota, data_cancelamento = p_data_cancelamento,
         usuario_cancelamento = v_usuario,
         id_recepcao_produto = coalesce(p_id_recepcao_fisica, id_recepcao_produto),
         sequencial_pedido_destino = coalesce(p_sequencia_pedido_destino, sequencial_pedido_destino)
   WHERE id_nota_fiscal = p_id_nota_fiscal;
  UPDATE kovra_mat.nota_saida SET situacao = 'C' WHERE id_nota_fiscal = p_id_nota_fiscal;
  PERFORM kovra_fin.titulo_segue_recebimentos(t) FROM kovra_nfe.titulos_da_nota(p_id_nota_fiscal) t;
END $$;
