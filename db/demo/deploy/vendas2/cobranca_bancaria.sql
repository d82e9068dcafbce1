-- Demo rows: the demo customers' bank slip is collected at Bradesco, and mailed to the emporium.
\ir ../../invoicing/pedidos/cobranca_bancaria.sql
