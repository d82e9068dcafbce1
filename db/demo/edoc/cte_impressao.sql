-- The freight letter of CT-e 25001 (subcontracted, with the trip's CIOT), the insurer's
-- AT&M settings (endorsed cancellations are retried for 30 days), the second-copy right
-- of the clerk "faturista", and the endorsement service's address at the stand-in.
UPDATE kovra_fis.seguradora SET codigo_atm = '25001', bo_enviar_averbacao_pendente = 1, numero_dia_envio = 30
 WHERE id_seguradora = 25001;
INSERT INTO kovra_fis.cte_carta_frete (id_cte_carta_frete, id_cte, id_entidade_subcontratado, subcontratado_frota_propria,
    nome_motorista, cpf_motorista, cnh_motorista, placa, valor_frete, valor_adiantamento, valor_pedagio, data_emissao) VALUES
  (25001, 25001, 5, 0, 'JOAO DA SILVA', '529.982.247-25', '04512345678', 'ABC1D23', 350.00, 140.00, 50.00,
   trunc(oracle.sysdate()));
INSERT INTO kovra_fis.parametros_usuario_2via (usuario) VALUES ('FATURISTA') ON CONFLICT DO NOTHING;
INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (25301, 'AverbacaoATM', 'http://127.0.0.1:18091/ATMWebSvr', NULL, NULL);
