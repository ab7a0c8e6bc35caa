#include "dmConAvanNotasServicosModel.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uConsultasCompras.h>

namespace dmConAvanNotasServicosModel_impl {

QString Campos(const QString& P, const QString& Nome, const QString& Apelido) {
    return QStringLiteral("n.id, n.documento, n.participante_id participante, %1.%2 anome, %1.%3 aapelido, "
                          "%1.aendereco endereco, %1.acidade cidade, %1.abairro bairro, %1.auf uf, %1.acep cep, "
                          "%1.afone fone, n.dt_emissao dt_emis, substring(n.descricao from 1 for 2000) descricao, "
                          "substring(n.observacoes from 1 for 2000) observacoes, n.cod_ativ_serv, n.vr_total, "
                          "n.vr_base_iss, n.aliq_iss, n.vr_iss")
        .arg(P, Nome, Apelido);
}

}  // namespace dmConAvanNotasServicosModel_impl

using namespace dmConAvanNotasServicosModel_impl;

TConAvanNotasServicosModel::TConAvanNotasServicosModel(TTipo Tipo, QObject* Owner) : QObject(Owner), FTipo(Tipo) {
    setObjectName(QStringLiteral("ConAvanNotasServicosModel"));
    if (Connection) {
        qryDados.SetDatabase(&Connection->GetDatabase());
        qryDados.SetTransaction(&Connection->GetTransaction());
    }
    if (FTipo == tnTomados) {
        qryDados.Campos = Campos(QStringLiteral("f"), QStringLiteral("arazaosocial"), QStringLiteral("afantasia"));
        qryDados.Tabelas = QStringLiteral("notas_serv_tomado n inner join fornecedor f "
                                          "on (n.participante_id = f.acodfornecedor)");
    } else {
        qryDados.Campos = Campos(QStringLiteral("c"), QStringLiteral("anome"), QStringLiteral("aapelido"));
        qryDados.Tabelas = QStringLiteral("notas_serv_prest n inner join cliente c "
                                          "on (n.participante_id = c.acodcliente)");
    }
    dspDados.SetOptions(poIncFieldProps);
    cdsDados.SetProvider(&dspDados);
    cdsDados.SetReadOnly(true);
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
}

TConAvanNotasServicosModel::~TConAvanNotasServicosModel() { cdsDados.Close(); }

void TConAvanNotasServicosModel::MontarCondicoes() {
    qryDados.Condicoes.Clear();
    TParams& p = cdsDados.Params();
    p.Clear();
    FValores.clear();
    const auto condicao = [&](const QString& Texto, const char* Nome, const QVariant& Valor) {
        qryDados.Condicoes.Add(Texto);
        p.CreateParam(Valor.typeId() == QMetaType::Int ? ftInteger : ftString, QLatin1String(Nome)).SetValue(Valor);
        FValores.insert(QLatin1String(Nome), Valor);
    };
    // Another company's invoices are neither listed nor summed.
    condicao(QStringLiteral("n.acodempresa = :empresa"), "empresa", CodigoEmpresaAtual());
    if (FiltrarPorPeriodo && Periodo) {
        qryDados.Condicoes.Add(CondicaoPeriodo(p, *Periodo, QStringLiteral("n.dt_emissao"), QStringLiteral("emissao")));
        FValores.insert(QStringLiteral("emissao_ini"), p.ParamByName(QStringLiteral("emissao_ini")).Value());
        FValores.insert(QStringLiteral("emissao_fin"), p.ParamByName(QStringLiteral("emissao_fin")).Value());
    }
    if (!VarIsNull(Participante)) condicao(QStringLiteral("n.participante_id = :participante"), "participante",
                                          Participante.toInt());
    const QString documento = Documento.trimmed();
    if (!documento.isEmpty()) {
        // The number is stored eight digits wide: a typed 123 is "00000123";
        // a text that is no such number is in no invoice.
        bool numero = false;
        const qint64 n = documento.toLongLong(&numero);
        if (numero && n >= 0 && n <= 99999999)
            condicao(QStringLiteral("n.documento = :documento"), "documento", Format(QStringLiteral("%.8d"), {n}));
        else
            qryDados.Condicoes.Add(QStringLiteral("1 = 0"));
    }
    if (!Procura.trimmed().isEmpty()) {
        switch (CampoProcura) {
            case cpObservacoes: condicao(QStringLiteral("n.observacoes like :procura"), "procura", Procura + u'%'); break;
            case cpCodAtividade:
                // Longer than the column, it is in no invoice (and the database would refuse it).
                if (Procura.size() > 20)
                    qryDados.Condicoes.Add(QStringLiteral("1 = 0"));
                else
                    condicao(QStringLiteral("n.cod_ativ_serv = :procura"), "procura", Procura);
                break;
            case cpDescricao: condicao(QStringLiteral("n.descricao like :procura"), "procura", Procura + u'%'); break;
            default: break;  // a text without a column adds nothing
        }
    }
    const QString t = FTipo == tnTomados ? QStringLiteral("f.") : QStringLiteral("c.");
    if (!VarIsNull(Bairro)) condicao(t + QStringLiteral("abairro like :bairro"), "bairro", VarToStr(Bairro) + u'%');
    if (!VarIsNull(Cidade)) condicao(t + QStringLiteral("acidade like :cidade"), "cidade", VarToStr(Cidade) + u'%');
    if (!VarIsNull(UF)) condicao(t + QStringLiteral("auf = :uf"), "uf", VarToStr(UF));
}

bool TConAvanNotasServicosModel::Pesquisar() {
    MontarCondicoes();
    qryDados.MontarSQL();
    cdsDados.Close();
    cdsDados.Open();
    Totalizar();
    return !cdsDados.IsEmpty();
}

void TConAvanNotasServicosModel::Totalizar() {
    QString sql = QStringLiteral("select count(n.id), sum(n.vr_total) as sum_vr_total,"
                                 "sum(n.vr_base_iss) as sum_vr_base_iss,"
                                 "sum(n.vr_iss) as sum_vr_iss from ") +
                  qryDados.Tabelas;
    if (qryDados.Condicoes.Count() > 0)
        sql += QStringLiteral(" where ") + qryDados.Condicoes.Text().split(u'\n', Qt::SkipEmptyParts).join(QStringLiteral(" and "));
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(sql);
    for (auto it = FValores.cbegin(); it != FValores.cend(); ++it) q->ParamByName(it.key()).SetValue(*it);
    q->Open();
    Quantidade = q->Fields()[0].AsInteger();
    SomaTotal = q->Fields()[1].AsCurrency();
    SomaBaseISS = q->Fields()[2].AsCurrency();
    SomaISS = q->Fields()[3].AsCurrency();
}

void TConAvanNotasServicosModel::cdsDadosAfterOpen(TDataSet& D) {
    const struct {
        const char* Campo;
        const char* Rotulo;  // UTF-8
        const char* Formato;
    } campos[] = {
        {"ID", "#", nullptr},
        {"DOCUMENTO", "Documento", nullptr},
        {"PARTICIPANTE", "Cód Participante", "0000000"},
        {"ANOME", "Nome", nullptr},
        {"AAPELIDO", "Nome Fantasia", nullptr},
        {"ENDERECO", "Endereço", nullptr},
        {"CIDADE", "Cidade", nullptr},
        {"DESCRICAO", "Descrição", nullptr},
        {"FONE", "Fone", nullptr},
        {"BAIRRO", "Bairro", nullptr},
        {"UF", "UF", nullptr},
        {"DT_EMIS", "Data Emissão", "dd/mm/yyyy"},
        {"OBSERVACOES", "Observações", nullptr},
        {"COD_ATIV_SERV", "Cód da Atividade", nullptr},
        {"VR_TOTAL", "Vr.Total", ",0.00"},
        {"VR_BASE_ISS", "Vr.Base ISS", ",0.00"},
        {"ALIQ_ISS", "Aliq ISS", ",0.00"},
        {"VR_ISS", "Vr.ISS", ",0.00"},
    };
    for (const auto& c : campos) {
        TField* f = D.FindField(QLatin1String(c.Campo));
        if (!f) continue;
        f->SetDisplayLabel(QString::fromUtf8(c.Rotulo));
        if (c.Formato) f->SetDisplayFormat(QLatin1String(c.Formato));
    }
}
