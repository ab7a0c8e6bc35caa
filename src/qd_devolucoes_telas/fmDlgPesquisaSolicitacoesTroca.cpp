#include "fmDlgPesquisaSolicitacoesTroca.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <dmEmpresas.h>
#include <ztDBCtrls.h>

#include <QComboBox>
#include <QDate>
#include <QDateTime>

#include <memory>

TfrmDlgPesquisaSolicitacoesTroca::TfrmDlgPesquisaSolicitacoesTroca(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaSolicitacoesTroca"));
    SetCaption(QString::fromUtf8("Pesquisa de Solicitações"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Número"), QStringLiteral("Data lançamento"), QStringLiteral("Data atendimento"),
                        QStringLiteral("Data cancelamento"), QStringLiteral("Solicitante"), QStringLiteral("Atendente"),
                        QStringLiteral("Aprovador"), QStringLiteral("Status"), QStringLiteral("Tipo")});
    DefinirColunas({{"ID", "Número", 70},
                    {"DH_LANC", "Data Lanç.", 130},
                    {"DESC_TIPO", "Tipo", 170},
                    {"DESC_STATUS", "Status", 110},
                    {"CLIENTE_ID", "Cód. Cliente", 80},
                    {"NOME_CLIENTE", "Nome Cliente", 240},
                    {"NOME_ATENDENTE", "Nome Atendente", 150},
                    {"NOME_APROVADOR", "Nome Aprovador", 150}});
    SetClientSize(1000, 520);
}

void TfrmDlgPesquisaSolicitacoesTroca::CampoAlterado() {
    const int campo = cboCampo->currentIndex();
    edtWhat->SetOptions(campo == Numero ? foNumeric : foAlpha | foNumeric | foChar);
    edtWhat->SetMaxLength(campo == Numero ? 10 : campo <= DataCanc ? 10 : 50);
    edtWhat->setToolTip(campo == Status  ? QStringLiteral("Ag. Aprovação, Aprovada, Baixada ou Cancelada")
                        : campo == Tipo ? QStringLiteral("Devolução ou Troca")
                                        : QString());
}

void TfrmDlgPesquisaSolicitacoesTroca::MontarSQL() {
    Query1.Campos = QStringLiteral(
        "/* TfrmDlgPesquisaSolicitacoesTroca */ st.*, cast(case st.tipo when 'D' then 'Solicitação de Devolução' "
        "when 'T' then 'Solicitação de Troca' end as varchar(30)) desc_tipo, cast(case st.status when 'A' then 'Ag. "
        "Aprovação' when 'P' then 'Aprovada' when 'B' then 'Baixada' when 'C' then 'Cancelada' end as varchar(20)) "
        "desc_status, c.anome nome_cliente, atd.anomeusuario nome_atendente, apv.anomeusuario nome_aprovador");
    Query1.Tabelas = QStringLiteral(
        "solicitacoes_troca st left join cliente c on (st.cliente_id = c.acodcliente) left join usuarios atd on "
        "(st.atendente_id = atd.acodusuario) left join usuarios apv on (st.aprovador_id = apv.acodusuario)");
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(QStringLiteral("st.acodempresa = :empresa"));
    DefinirParametro(QStringLiteral("empresa"), CodigoEmpresaAtual());
    const int campo = cboCampo->currentIndex();
    static const char* const Colunas[] = {"st.id",  "st.dh_lanc", "st.dh_atend", "st.dh_canc", "c.anome",
                                          "atd.anomeusuario", "apv.anomeusuario", "st.status", "st.tipo"};
    OrdemAtual = QLatin1String(campo >= 0 && campo <= Tipo ? Colunas[campo] : Colunas[0]);
    const QString texto = edtWhat->Text().trimmed();
    if (texto.isEmpty()) return;
    switch (campo) {
        case Numero:
            Query1.Condicoes.Add(QStringLiteral("st.id = :numero"));
            DefinirParametro(QStringLiteral("numero"), texto.toInt());
            break;
        case DataLanc:
        case DataAtend:
        case DataCanc: {
            QDate dia = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
            if (!dia.isValid()) dia = QDate(1900, 1, 1);
            Query1.Condicoes.Add(QStringLiteral("%1 between :inicio and :fim").arg(QLatin1String(Colunas[campo])));
            DefinirParametro(QStringLiteral("inicio"), QDateTime(dia, QTime(0, 0)));
            DefinirParametro(QStringLiteral("fim"), QDateTime(dia, QTime(23, 59, 59, 999)));
            break;
        }
        case Solicitante:
        case Atendente:
        case Aprovador:
            Query1.Condicoes.Add(QStringLiteral("(cast(%1 as varchar(60) character set ISO8859_1) collate PT_BR) like "
                                                ":texto")
                                     .arg(QLatin1String(Colunas[campo])));
            DefinirParametro(QStringLiteral("texto"), TextoLike(texto));
            break;
        case Status: {
            const QString t = texto.toUpper();
            const QString codigo = t.startsWith(QStringLiteral("AG")) ? QStringLiteral("A")
                                   : t.startsWith(QStringLiteral("AP")) ? QStringLiteral("P")
                                   : t.startsWith(u'B')                 ? QStringLiteral("B")
                                                                        : QStringLiteral("C");
            Query1.Condicoes.Add(QStringLiteral("st.status = :status"));
            DefinirParametro(QStringLiteral("status"), codigo);
            break;
        }
        case Tipo:
            Query1.Condicoes.Add(QStringLiteral("st.tipo = :tipo"));
            DefinirParametro(QStringLiteral("tipo"), texto.toUpper().startsWith(u'T') ? QStringLiteral("T")
                                                                                       : QStringLiteral("D"));
            break;
        default: break;
    }
}

bool TfrmDlgPesquisaSolicitacoesTroca::Pesquisar(IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaSolicitacoesTroca> d(TForm::Create<TfrmDlgPesquisaSolicitacoesTroca>());
    if (d->ShowModal() != mrOk) return false;
    for (const char* c : {"id", "cliente_id", "atendente_id", "aprovador_id"})
        Dados->SetInteger(QLatin1String(c), d->Query1.FieldByName(QLatin1String(c)).AsInteger());
    for (const char* c : {"dh_lanc", "dh_atend", "dh_canc", "status", "tipo"})
        Dados->SetString(QLatin1String(c), d->Query1.FieldByName(QLatin1String(c)).AsString());
    return true;
}
