#include "fmCadUFs.h"

#include "fmDlgPesquisaUF.h"
#include "repListagemUFs.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <dmConfig.h>
#include <dmRegioes.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

TfrmCadUFs::TfrmCadUFs(QWidget* Owner) : TfrmCadCodigoDigitado(Owner) { CriarComponentes(); }

TfrmCadUFs::~TfrmCadUFs() {
    DSDados.SetDataSet(nullptr);
    delete FRegioes;
}

void TfrmCadUFs::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadUFs"));
    SetCaption(QStringLiteral("Cadastro de UF's"));
    SetChavePrograma(QStringLiteral("REGIOES"));
    FConsultaLivre = true;
    Label1->setText(QStringLiteral("UF:"));
    edtCodigo->SetMaxLength(2);
    edtCodigo->SetOptions(foAlpha);
    InstalarFiltro(edtCodigo, &TfrmToolBarForm::ObservacaoKeyPress);
    edtDescricao->SetDataField(QStringLiteral("ANOMEUF"));
    edtDescricao->SetMaxLength(30);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    grade->setHorizontalSpacing(8);
    const auto campo = [&](QGridLayout* Grade, const char* Nome, const char* Rotulo, const char* Campo, int Linha,
                           int Largura = 70) {
        auto* rotulo = new QLabel(QString::fromUtf8(Rotulo), painel);
        auto* e = new TDBEdit(painel, QLatin1String(Nome));
        e->setFixedWidth(Largura);
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        rotulo->setBuddy(e);
        Grade->addWidget(rotulo, Linha, 0, Qt::AlignRight);
        Grade->addWidget(e, Linha, 1, Qt::AlignLeft);
        return e;
    };
    edtCodUF = campo(grade, "edtCodUF", "Código UF (IBGE):", "ACODUF", 0);
    edtCodUF->SetMaxLength(6);

    auto* venda = new QGroupBox(QStringLiteral("ICMS de Venda:"), painel);
    auto* gradeVenda = new QGridLayout(venda);
    edtICMSVenda = campo(gradeVenda, "edtICMSVenda", "Para Contribuinte:", "NICMSVENDA", 0);
    edtICMSVendaNC = campo(gradeVenda, "edtICMSVendaNC", "Para Consumidor Final:", "NICMSVENDA_NC", 1);
    edtICMSVendaImp = campo(gradeVenda, "edtICMSVendaImp", "Para Contribuinte (Prod Import):", "NICMSVENDA_IMP", 2);
    edtICMSVendaImpNC =
        campo(gradeVenda, "edtICMSVendaImpNC", "Para Não Contribuinte (Prod Import):", "NICMSVENDA_IMP_NC", 3);
    grade->addWidget(venda, 1, 0, 1, 3);
    edtICMSLocal = campo(grade, "edtICMSLocal", "Alíquota Interna:", "NICMSLOCAL", 2);
    edtICMSCompra = campo(grade, "edtICMSCompra", "ICMS de Compra:", "NICMSCOMPRA", 3);
    edtMVA = campo(grade, "edtMVA", "MVA (Margem de valor agregado):", "MVA", 4);
    edtIEST = campo(grade, "edtIEST", "Insc. Estadual de Subst. Tributário:", "IE_ST", 5, 160);
    edtIEST->SetMaxLength(20);
    chkDifalPorDentro = new TDBCheckBox(painel, QStringLiteral("chkDifalPorDentro"));
    chkDifalPorDentro->SetCaption(QStringLiteral("Calcular DIFAL(Diferencial de alíquota) por dentro"));
    chkDifalPorDentro->SetValueChecked(QStringLiteral("T"));
    chkDifalPorDentro->SetValueUnchecked(QStringLiteral("F"));
    chkDifalPorDentro->SetDataSource(&DSDados);
    chkDifalPorDentro->SetDataField(QStringLiteral("CALC_DIFAL_POR_DENTRO"));
    grade->addWidget(chkDifalPorDentro, 6, 0, 1, 3);
    grade->setColumnStretch(2, 1);
    grade->setRowStretch(7, 1);
    AdicionarAoCorpo(painel);

    for (TDBEdit* e : {edtCodUF, edtICMSVenda, edtICMSVendaNC, edtICMSVendaImp, edtICMSVendaImpNC, edtICMSLocal,
                       edtICMSCompra, edtMVA})
        InstalarFiltro(e, &TfrmToolBarForm::PercentualKeyPress);
    InstalarFiltro(edtIEST, static_cast<TFiltroTecla>(&TfrmCadUFs::IESTKeyPress));
    actImprimir->OnExecute = [this](TAction&) {
        ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
        TqrListagemUFs::Visualizar();
    };
}

void TfrmCadUFs::FormCreate() {
    FRegioes = new TRegioes(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FRegioes);
    FRegioes->FindByKey(QVariant());
    SetPesquisa(&TfrmDlgPesquisaUF::Pesquisar);
    DSDados.SetDataSet(&FRegioes->GetDataSet());
    TfrmCadCodigoDigitado::FormCreate();
}

// Digits, "*" (an exempt registration) and the editing keys.
void TfrmCadUFs::IESTKeyPress(QChar& Key) {
    if (Key.isDigit() || Key == u'*' || Key == QChar(8) || Key == QChar(13) || Key == QChar(27)) return;
    Key = QChar();
    QApplication::beep();
}

void TfrmCadUFs::Gravar() {
    TDataSet& ds = FRegioes->GetDataSet();
    if (EmEdicao(ds)) ds.UpdateRecord();
    const QString uf = edtCodigo->Text().trimmed().toUpper();
    if (uf.isEmpty()) throw uAppCore::EValidationError(QString::fromUtf8("UF inválida"));
    if (ds.FieldByName(QStringLiteral("ANOMEUF")).AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("Descrição inválida"));
    const QString ie = ds.FieldByName(QStringLiteral("IE_ST")).AsString().trimmed();
    if (!ie.isEmpty() && GetLocalConfig().GetValidarIE() && !TValidador::ValidarIE(ie, uf) &&
        Application->MessageBox(
            QString::fromUtf8("A IE de Subst. Trib. informada parece inválida. Por favor, antes de continuar, "
                              "verifique no site do SINTEGRA se está correta. Deseja continuar assim mesmo?"),
            QString::fromUtf8("Validação dos dados"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    if (ds.FieldByName(QStringLiteral("AUF")).AsString() != uf) ds.FieldByName(QStringLiteral("AUF")).SetAsString(uf);
    TfrmCadCodigoDigitado::Gravar();
    edtCodigo->SetText(uf);
}
