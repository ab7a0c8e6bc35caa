// Unit dmNotasServicosTomados: the service invoices the company took from its
// suppliers, over table notas_serv_tomado and the supplier registry. Unlike
// the provided ones only the number is checked before a post: the date,
// activity and amounts may stay empty, as the invoice is often recorded
// before its values are known.
#pragma once

#include <dmNotasServicos.h>

class TNotasServicosTomados : public TNotasServicos {
    Q_OBJECT
public:
    explicit TNotasServicosTomados(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    // No second invoice of the same number for the same supplier in the
    // company; the row itself is left out, so a stored invoice can be changed.
    void Validar() override;

protected:
    QString GetNomeTabela() const override;
    QString GetCampos() const override;
    QString GetTabelaGravacao() const override { return QStringLiteral("notas_serv_tomado"); }
    QString GetGerador() const override { return QStringLiteral("gen_notas_serv_tomado_id"); }
    QString GetCamposParticipante() const override;
};
