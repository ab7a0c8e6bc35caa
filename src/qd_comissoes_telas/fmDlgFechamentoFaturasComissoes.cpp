#include "fmDlgFechamentoFaturasComissoes.h"

#include "repFaturaComissoes.h"

#include <ActnList.h>
#include <DateUtils.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <uComissoes.h>
#include <ztButton.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace fmDlgFechamentoFaturasComissoes_impl {

const QString Titulo = QString::fromUtf8("Fechamento de faturas de comissão");

void ErroFechamento(const QString& Texto) { MessageBox(Texto, Titulo, MB_OK | MB_ICONERROR); }

}  // namespace fmDlgFechamentoFaturasComissoes_impl

using namespace fmDlgFechamentoFaturasComissoes_impl;

TfrmDlgFechamentoFaturasComissoes::TfrmDlgFechamentoFaturasComissoes(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), cdsFaturas(this), dsFaturas(this) {
    CriarComponentes();
    CarregarFaturas();  // the action exists by now
    edtDataVencimento->SetAsDateTime(Date() + 1);
}

TfrmDlgFechamentoFaturasComissoes::~TfrmDlgFechamentoFaturasComissoes() { dbgFaturas->SetDataSource(nullptr); }

void TfrmDlgFechamentoFaturasComissoes::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgFechamentoFaturasComissoes"));
    SetCaption(QString::fromUtf8("Fechamento de faturas de comissões"));
    SetClientSize(760, 460);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgFechamentoFaturasComissoes::btnOkClick);

    cdsFaturas.setObjectName(QStringLiteral("cdsFaturas"));
    cdsFaturas.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    cdsFaturas.FieldDefs().Add(QStringLiteral("SELECIONADO"), ftString, 1);
    cdsFaturas.FieldDefs().Add(QStringLiteral("NUMERO"), ftString, 12);
    cdsFaturas.FieldDefs().Add(QStringLiteral("ANOME"), ftString, 45);
    cdsFaturas.FieldDefs().Add(QStringLiteral("DT_INI"), ftDateTime);
    cdsFaturas.FieldDefs().Add(QStringLiteral("DT_FIN"), ftDateTime);
    cdsFaturas.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
    cdsFaturas.CreateDataSet();
    dsFaturas.SetDataSet(&cdsFaturas);

    auto* vertical = new QVBoxLayout(Corpo());
    vertical->setContentsMargins(8, 8, 8, 4);
    vertical->addWidget(new QLabel(QStringLiteral("Faturas em aberto"), Corpo()));
    dbgFaturas = new TDBGrid(Corpo(), QStringLiteral("dbgFaturas"));
    dbgFaturas->SetDataSource(&dsFaturas);
    dbgFaturas->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgAlwaysShowSelection);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
        const char* Formato;
    } colunas[] = {{"SELECIONADO", "Selecionado", 80, ""}, {"NUMERO", "Número", 110, ""},
                   {"ANOME", "Nome", 240, ""},             {"DT_INI", "Data Ini.", 90, "dd/mm/yyyy"},
                   {"DT_FIN", "Data Fin.", 90, "dd/mm/yyyy"}, {"VALOR", "Valor", 100, "###,###,##0.00"}};
    for (const auto& c : colunas) {
        TColumn& coluna = dbgFaturas->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(qstrcmp(c.Campo, "SELECIONADO") != 0);
        if (*c.Formato) cdsFaturas.FieldByName(QLatin1String(c.Campo)).SetDisplayFormat(QLatin1String(c.Formato));
    }
    dbgFaturas->Columns()[0].SetValueChecked(QStringLiteral("T"));
    dbgFaturas->Columns()[0].SetValueUnchecked(QStringLiteral("F"));
    vertical->addWidget(dbgFaturas, 1);

    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Gerar contas a pagar com vencimento para o dia:"), Corpo());
    edtDataVencimento = new TztEdit(Corpo(), QStringLiteral("edtDataVencimento"));
    edtDataVencimento->SetEditStyle(esDateTime);
    edtDataVencimento->setFixedWidth(110);
    rotulo->setBuddy(edtDataVencimento);
    linha->addWidget(rotulo);
    linha->addWidget(edtDataVencimento);
    linha->addStretch(1);
    vertical->addLayout(linha);

    actVisualizarFatura = new TAction(this, QStringLiteral("actVisualizarFatura"));
    actVisualizarFatura->SetCaption(QStringLiteral("Visualizar fatura"));
    actVisualizarFatura->OnExecute = [this](TAction&) { actVisualizarFaturaExecute(); };
    FMenu = new QMenu(this);
    FMenu->addAction(actVisualizarFatura);
    FMenu->setDefaultAction(actVisualizarFatura);
    dbgFaturas->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgFaturas, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { FMenu->popup(dbgFaturas->viewport()->mapToGlobal(P)); });
    Ligar(dbgFaturas, &QAbstractItemView::doubleClicked, this, [this] { actVisualizarFatura->Execute(); });
}

void TfrmDlgFechamentoFaturasComissoes::Abrir() {
    TFormPtr<TfrmDlgFechamentoFaturasComissoes> dialogo(TForm::Create<TfrmDlgFechamentoFaturasComissoes>());
    dialogo->ShowModal();
}

void TfrmDlgFechamentoFaturasComissoes::CarregarFaturas() {
    if (cdsFaturas.State() == dsEdit || cdsFaturas.State() == dsInsert) cdsFaturas.Post();
    cdsFaturas.EmptyDataSet();
    for (const TFaturaAFechar& f : TComissoesController::FaturasAFechar()) {
        cdsFaturas.Append();
        cdsFaturas.FieldByName(QStringLiteral("ID")).SetAsInteger(f.Id);
        cdsFaturas.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(QStringLiteral("T"));
        cdsFaturas.FieldByName(QStringLiteral("NUMERO")).SetAsString(f.Numero);
        cdsFaturas.FieldByName(QStringLiteral("ANOME")).SetAsString(f.Nome);
        cdsFaturas.FieldByName(QStringLiteral("DT_INI")).SetAsDateTime(f.DtIni);
        if (!f.DtFin.isNull()) cdsFaturas.FieldByName(QStringLiteral("DT_FIN")).SetAsDateTime(f.DtFin.value<TDateTime>());
        cdsFaturas.FieldByName(QStringLiteral("VALOR")).SetAsFloat(f.Valor.ToDouble());
        cdsFaturas.Post();
    }
    cdsFaturas.First();
    actVisualizarFatura->SetEnabled(!cdsFaturas.IsEmpty());
}

void TfrmDlgFechamentoFaturasComissoes::btnOkClick() {
    TDateTime vencimento;
    try {
        vencimento = DateOf(edtDataVencimento->AsDateTime());
    } catch (const EConvertError&) {
        vencimento = 0;
    }
    if (vencimento < Date()) {
        ErroFechamento(QString::fromUtf8("A data informada é inválida. Verifique e tente novamente"));
        edtDataVencimento->setFocus();
        return;
    }
    const QVariant categoria = Config ? Config->GetIdCategoriaComissoes() : QVariant();
    if (categoria.isNull() || !categoria.isValid()) {
        ErroFechamento(QString::fromUtf8("A categoria de despesa com comissões não foi informada. Por favor, verifique as "
                               "configurações do sistema"));
        return;
    }
    if (cdsFaturas.State() == dsEdit) cdsFaturas.Post();
    int escolhidas = 0;
    QString falha;
    {
        TCursorGuard ampulheta(crHourGlass);
        for (cdsFaturas.First(); !cdsFaturas.Eof(); cdsFaturas.Next()) {
            if (cdsFaturas.FieldByName(QStringLiteral("SELECIONADO")).AsString() != QLatin1String("T")) continue;
            ++escolhidas;
            // Each invoice in its own transaction: the ones closed before a
            // failure stay closed, the failing one stays open, and the user
            // is told which one it was.
            try {
                TComissoesController::FecharFatura(cdsFaturas.FieldByName(QStringLiteral("ID")).AsInteger(),
                                                   categoria, vencimento);
            } catch (const std::exception& e) {
                const auto* erro = dynamic_cast<const Exception*>(&e);
                falha = Format(QString::fromUtf8("A fatura de comissões Nº %s não foi fechada e continua em aberto.\r\n%s"),
                               {cdsFaturas.FieldByName(QStringLiteral("NUMERO")).AsString(),
                                erro ? erro->Message() : QString::fromUtf8(e.what())});
                break;
            }
        }
    }
    CarregarFaturas();
    if (!falha.isEmpty())
        ErroFechamento(falha);
    else if (escolhidas == 0)
        ErroFechamento(QStringLiteral("Selecione pelo menos uma fatura e tente novamente"));
    else
        MessageBox(QString::fromUtf8("Operação realizada com sucesso"), Titulo, MB_OK | MB_ICONINFORMATION);
}

void TfrmDlgFechamentoFaturasComissoes::actVisualizarFaturaExecute() {
    if (cdsFaturas.IsEmpty()) return;
    TqrFaturaComissoes::Visualizar(cdsFaturas.FieldByName(QStringLiteral("NUMERO")).AsString());
}
