#include "dmNotasServicosTomados.h"

#include <uQD_Classes.h>

TNotasServicosTomados::TNotasServicosTomados(QObject* Owner, TDBContext Ctx) : TNotasServicos(Owner, Ctx) {}

QString TNotasServicosTomados::GetNomeTabela() const {
    return QStringLiteral("notas_serv_tomado n inner join fornecedor f on (n.participante_id = f.acodfornecedor)");
}

QString TNotasServicosTomados::GetCampos() const {
    return QStringLiteral("n.*, f.arazaosocial nome_participante, f.aendereco, f.acidade, f.abairro, f.auf, f.acep, "
                          "f.nnumero, f.cod_municipio, f.afone, "
                          "coalesce(nullif(trim(f.acgc), ''), f.acpf) cpf_cnpj, f.acgf");
}

QString TNotasServicosTomados::GetCamposParticipante() const {
    return QStringLiteral("nome_participante aendereco acidade abairro auf acep nnumero cod_municipio afone cpf_cnpj "
                          "acgf");
}

void TNotasServicosTomados::Validar() {
    if (ContarRepetidasNaEmpresa() > 0)
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("Já existe um serviço tomado cadastrado com o mesmo número para este participante. "
                              "Verifique e tente novamente"));
}
