#include "fmDlgPesquisaSituacoesOP.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <uPesquisaPedidos.h>

#include <QComboBox>

TfrmDlgPesquisaSituacoesOP::TfrmDlgPesquisaSituacoesOP(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaSituacoesOP"));
    SetCaption(QStringLiteral("Pesquisa Situações da Ordem de Produção"));
    SetClientSize(560, 400);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Status da OP"),
                        QStringLiteral("Fase da OP")});
    DefinirColunas({{"ID", "Código", 60}, {"DESCRICAO", "Descrição", 220}, {"STATUS_OP", "Status da OP", 90},
                    {"FASE_OP", "Fase da OP", 90}});
}

void TfrmDlgPesquisaSituacoesOP::CampoAlterado() {
    if (cboCampo->currentIndex() == CampoCodigo)
        AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Numero, 10);
    else
        AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, 72);
}

void TfrmDlgPesquisaSituacoesOP::MontarSQL() {
    Query1.Campos = QStringLiteral("*");
    Query1.Tabelas = QStringLiteral("pcp_ordem_situacoes");
    Query1.Condicoes.Clear();
    if (!FiltroStatus.isEmpty()) {
        DefinirParametro(QStringLiteral("filtro_status"), FiltroStatus.trimmed().toUpper());
        Query1.Condicoes.Add(QStringLiteral("status_op = :filtro_status"));
    }
    if (!FiltroFase.isEmpty()) {
        DefinirParametro(QStringLiteral("filtro_fase"), FiltroFase.trimmed().toUpper());
        Query1.Condicoes.Add(QStringLiteral("fase_op = :filtro_fase"));
    }
    static const char* const Colunas[] = {"id", "descricao", "status_op", "fase_op"};
    const int campo = qBound(0, cboCampo->currentIndex(), 3);
    OrdemAtual = QLatin1String(Colunas[campo]);
    const QString texto = edtWhat->Text().trimmed();
    if (texto.isEmpty()) return;
    if (campo == CampoCodigo) {
        DefinirParametro(QStringLiteral("texto"), texto.toInt());
        Query1.Condicoes.Add(QStringLiteral("id = :texto"));
    } else {
        DefinirParametro(QStringLiteral("texto"), TextoLike(texto.toUpper()));
        Query1.Condicoes.Add(OrdemAtual + QStringLiteral(" like :texto"));
    }
}

bool TfrmDlgPesquisaSituacoesOP::Pesquisar(int& Codigo, const QString& Status, const QString& Fase) {
    TFormPtr<TfrmDlgPesquisaSituacoesOP> d(TForm::Create<TfrmDlgPesquisaSituacoesOP>());
    d->FiltroStatus = Status;
    d->FiltroFase = Fase;
    if (d->ShowModal() != mrOk || d->Query1.IsEmpty()) return false;
    Codigo = d->Query1.FieldByName(QStringLiteral("id")).AsInteger();
    return true;
}
