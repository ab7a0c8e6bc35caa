#include "fmDlgMovFinalizarOP.h"

#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace fmDlgMovFinalizarOP_impl {

enum { ColCodigo, ColReferencia, ColDescricao, ColUnd, ColSolicitada, ColAtendida, ColRestante, ColPerdida,
       ColAproveitada };

double Numero(const QTableWidgetItem* Item) {
    if (!Item) return 0;
    const QString t = Item->text().trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok) throw uAppCore::EValidationError(QStringLiteral("Quantidade inválida: %1").arg(t));
    return v;
}

}  // namespace fmDlgMovFinalizarOP_impl

using namespace fmDlgMovFinalizarOP_impl;

TfrmDlgMovFinalizarOP::TfrmDlgMovFinalizarOP(QWidget* Owner) : TfrmDlgMovIniciarOP(TMovimentoOP::Finalizar, Owner) {
    SetClientSize(900, 700);
    grpNova->setTitle(QStringLiteral("Situação ao Finalizar OP"));
    edtDtVencimento = new TztEdit(grpNova, QStringLiteral("edtDtVencimento"));
    edtDtVencimento->SetEditStyle(esDateTime);
    edtDtVencimento->SetDateFormat(QStringLiteral("dd/mm/yyyy"));
    edtDiasVencimento = new TztEdit(grpNova, QStringLiteral("edtDiasVencimento"));
    edtDiasVencimento->SetEditStyle(esInteger);
    edtDiasVencimento->SetAsInteger(0);
    FGradeNova->addWidget(new QLabel(QStringLiteral("Data Vencimento do Lote de Produção:"), grpNova), 3, 0, 1, 2);
    FGradeNova->addWidget(edtDtVencimento, 3, 2, 1, 2);
    FGradeNova->addWidget(new QLabel(QStringLiteral("Qtde Dias Vencimento do Lote de Produção:"), grpNova), 4, 0, 1, 2);
    FGradeNova->addWidget(edtDiasVencimento, 4, 2, 1, 2);
    dbgMateriais = new QTableWidget(Corpo());
    dbgMateriais->setObjectName(QStringLiteral("dbgMateriais"));
    PrepararGrade(*dbgMateriais, {{QStringLiteral("Código"), 70},
                                  {QStringLiteral("Referência"), 80},
                                  {QStringLiteral("Descrição"), 200},
                                  {QStringLiteral("Und"), 40},
                                  {QStringLiteral("Qt Solicit"), 75},
                                  {QStringLiteral("Qt Atend"), 75},
                                  {QStringLiteral("Qtd Restante"), 85},
                                  {QStringLiteral("Qt Perdida"), 75},
                                  {QStringLiteral("Qt Aproveitada"), 90}});
    dbgMateriais->setEditTriggers(QAbstractItemView::AllEditTriggers);
    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->insertWidget(corpo->count() - 1, new QLabel(QStringLiteral("Destinação dos Materiais:"), Corpo()));
    corpo->insertWidget(corpo->count() - 1, dbgMateriais, 1);
    Ligar(edtDtVencimento, &TztCustomEdit::Exit, this, &TfrmDlgMovFinalizarOP::edtDtVencimentoExit);
    Ligar(edtDiasVencimento, &TztCustomEdit::Exit, this, &TfrmDlgMovFinalizarOP::edtDiasVencimentoExit);
}

void TfrmDlgMovFinalizarOP::LimparCampos() {
    TfrmDlgMovIniciarOP::LimparCampos();
    FMateriais.clear();
    dbgMateriais->setRowCount(0);
}

void TfrmDlgMovFinalizarOP::edtOPExit() {
    TfrmDlgMovIniciarOP::edtOPExit();
    if (FOrdem.Id == 0) return;
    edtQtdeNaoProduzida->SetText(TextoQuantidade(FOrdem.QtdeProduzir - FOrdem.QtdeProduzida));
    FMateriais = TFinalizacaoOrdemProducao::CarregarMateriais(TDBContext::Compartilhado(), FOrdem.CodOrdem);
    dbgMateriais->setRowCount(int(FMateriais.size()));
    for (int i = 0; i < FMateriais.size(); ++i) {
        const TMaterialFinalizacao& m = FMateriais[i];
        Celula(*dbgMateriais, i, ColCodigo, m.CodProd);
        Celula(*dbgMateriais, i, ColReferencia, m.RefProd);
        Celula(*dbgMateriais, i, ColDescricao, m.DescProd);
        Celula(*dbgMateriais, i, ColUnd, m.UndMedida);
        Celula(*dbgMateriais, i, ColSolicitada, TextoQuantidade(m.QtdeSolicitada), true);
        Celula(*dbgMateriais, i, ColAtendida, TextoQuantidade(m.QtdeAtendida), true);
        Celula(*dbgMateriais, i, ColRestante, TextoQuantidade(m.QtdeRestante), true);
        Celula(*dbgMateriais, i, ColPerdida, QStringLiteral("0"), true);
        Celula(*dbgMateriais, i, ColAproveitada, QStringLiteral("0"), true);
        // Only the split of what is left can be typed.
        for (int c = 0; c < ColPerdida; ++c)
            dbgMateriais->item(i, c)->setFlags(dbgMateriais->item(i, c)->flags() & ~Qt::ItemIsEditable);
    }
}

QList<TMaterialFinalizacao> TfrmDlgMovFinalizarOP::MateriaisDigitados() {
    QList<TMaterialFinalizacao> lista = FMateriais;
    for (int i = 0; i < lista.size(); ++i) {
        lista[i].QtdePerdida = Numero(dbgMateriais->item(i, ColPerdida));
        lista[i].QtdeAproveitada = Numero(dbgMateriais->item(i, ColAproveitada));
    }
    return lista;
}

QVariant TfrmDlgMovFinalizarOP::Vencimento() {
    if (edtDtVencimento->Text().trimmed().isEmpty()) return {};
    try {
        return edtDtVencimento->AsDateTime().Value();
    } catch (const Exception&) {
        edtDtVencimento->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Data inválida"));
    }
}

void TfrmDlgMovFinalizarOP::edtDtVencimentoExit() {
    const QVariant v = Vencimento();
    if (!v.isValid()) {
        edtDiasVencimento->SetAsInteger(0);
        return;
    }
    const double dias = std::floor(v.toDouble()) - std::floor(Now().Value());
    if (dias < 0) {
        edtDtVencimento->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("A data de vencimento não poderá ser menor do que a atual"));
    }
    if (dias > 10000) {
        edtDtVencimento->SetText(QString());
        edtDiasVencimento->SetAsInteger(0);
        throw uAppCore::EValidationError(QStringLiteral("Quantidade de dias não pode ultrapassar 10.000 (Dez mil)"));
    }
    edtDiasVencimento->SetAsInteger(qint64(dias));
}

void TfrmDlgMovFinalizarOP::edtDiasVencimentoExit() {
    const qint64 dias = edtDiasVencimento->AsInteger();
    if (dias > 10000) {
        edtDtVencimento->SetText(QString());
        edtDiasVencimento->SetAsInteger(0);
        throw uAppCore::EValidationError(QStringLiteral("Quantidade de dias não pode ultrapassar 10.000 (Dez mil)"));
    }
    if (dias > 0)
        edtDtVencimento->SetText(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DateOf(Now()).Value() + double(dias)));
    else if (dias < 0) {
        edtDtVencimento->SetText(QString());
        edtDiasVencimento->SetAsInteger(0);
    }
}

void TfrmDlgMovFinalizarOP::btnOkClick() {
    const QString cod = edtOP->Text().trimmed();
    const int situacao = int(edtCodSituacao->AsInteger());
    const QString obs = edtObs->Text();
    const QVariant vencimento = Vencimento();
    const QList<TMaterialFinalizacao> materiais = MateriaisDigitados();
    TFinalizacaoOrdemProducao::Validar(TDBContext::Compartilhado(), cod, situacao, vencimento, materiais);
    if (!Confirmar(QStringLiteral("ATENÇÃO! Você irá finalizar uma ordem de produção. Confirma finalização?"),
                   QStringLiteral("Finalizar OP")))
        return;
    ExecutarNaTransacao([&](TDBContext Ctx) {
        TFinalizacaoOrdemProducao::Finalizar(Ctx, cod, situacao, obs, vencimento, materiais);
    });
    MostrarInformacao(QStringLiteral("Produção finalizada com sucesso!"));
    SetModalResult(mrOk);
}
