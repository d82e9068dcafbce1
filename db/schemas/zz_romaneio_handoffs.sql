-- The load list's hand-offs to the carrier's e-mail, trip monitoring and traceability.
ALTER TABLE kovra_ven.transportadora ADD COLUMN IF NOT EXISTS utiliza_sistema_monitoramento numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.romaneio
  ADD COLUMN IF NOT EXISTS status_monitoramento varchar(1),   -- P to send, A or M sent (kept by the monitoring)
  ADD COLUMN IF NOT EXISTS protocolo_envio_moni numeric(15);
ALTER TABLE kovra_fin.cliente ADD COLUMN IF NOT EXISTS ativo_safe_trace numeric(1) DEFAULT 0;
