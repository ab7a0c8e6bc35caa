#include "fmDlgCustomParamRelFinanceiro.h"

#include <Classes.h>
#include <CustomEdit.h>
#include <Math.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmCategorias.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

TfrmDlgCustomParamRelFinanceiro::TfrmDlgCustomParamRelFinanceiro(TLadoTitulos Lado, QWidget* Owner)
    : TfrmDlgParamRelPeriodo(Owner), FLado(Lado) {
    CriarComponentes();
}

void TfrmDlgCustomParamRelFinanceiro::CriarComponentes() {
    const bool receber = FLado == TLadoTitulos::Receber;
    SetClientSize(480, 330);
    QWidget* c = Corpo();
    const auto caixa = [c](const QString& Texto, const QString& Nome) {
        auto* k = new QCheckBox(Texto, c);
        k->setObjectName(Nome);
        return k;
    };
    const auto lista = [c](const QString& Nome) {
        auto* l = new QComboBox(c);
        l->setObjectName(Nome);
        l->setEnabled(false);
        return l;
    };
    chkTipoDoc = caixa(QStringLiteral("Tipo de &Doc.:"), QStringLiteral("chkTipoDoc"));
    cboTipoDoc = lista(QStringLiteral("cboTipoDoc"));
    for (const QString& codigo : TListagemTitulos::CodigosTipoDocumento())
        cboTipoDoc->addItem(NomeTipoDocumento(codigo), codigo);
    chkCredorDevedor =
        caixa(receber ? QStringLiteral("&Cliente") : QStringLiteral("&Fornecedor"), QStringLiteral("chkCredorDevedor"));
    edtCodigo = new TztEdit(c, QStringLiteral("edtCodigo"));
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->SetMaxLength(6);
    edtCodigo->setFixedWidth(70);
    edtCodigo->setEnabled(false);
    spdFind = new TSpeedButton(c, QStringLiteral("spdFind"));
    spdFind->SetFlat(true);
    spdFind->setFocusPolicy(Qt::NoFocus);
    spdFind->setEnabled(false);
    edtNome = new TztEdit(c, QStringLiteral("edtNome"));
    edtNome->SetReadOnly(true);
    edtNome->setFocusPolicy(Qt::NoFocus);
    chkSituacao = caixa(QString::fromUtf8("Sit&uação"), QStringLiteral("chkSituacao"));
    cboSituacao = lista(QStringLiteral("cboSituacao"));
    {
        TStringList nomes, codigos;
        ListarNomesSituacaoCheque(nomes);
        ListarCodigosSituacaoCheque(codigos);
        const QStringList n = nomes.ToStringList(), k = codigos.ToStringList();
        for (int i = 0; i < n.size() && i < k.size(); ++i) cboSituacao->addItem(n[i], k[i]);
    }
    chkPrioridade = caixa(QStringLiteral("&Prioridade"), QStringLiteral("chkPrioridade"));
    cboPrioridade = lista(QStringLiteral("cboPrioridade"));
    cboPrioridade->addItem(QStringLiteral("ALTA"), QStringLiteral("1"));
    cboPrioridade->addItem(QString::fromUtf8("MÉDIA"), QStringLiteral("2"));
    cboPrioridade->addItem(QStringLiteral("BAIXA"), QStringLiteral("3"));
    chkCategoria = caixa(QStringLiteral("Cate&goria"), QStringLiteral("chkCategoria"));
    cboCategoria = lista(QStringLiteral("cboCategoria"));
    TCategorias categorias;
    if (categorias.FindAll(QStringLiteral("ADESCRICAO"), -1))
        for (TDataSet& d = categorias.GetDataSet(); !d.Eof(); d.Next())
            cboCategoria->addItem(d.FieldByName(QStringLiteral("ADESCRICAO")).AsString(),
                                  d.FieldByName(QStringLiteral("ACODCATEGORIA")).AsInteger());
    chkAgrupar = caixa(QStringLiteral("Agrupar por Categoria"), QStringLiteral("chkAgrupar"));

    auto* grade = new QGridLayout;
    grade->addWidget(chkTipoDoc, 0, 0);
    grade->addWidget(cboTipoDoc, 0, 1);
    grade->addWidget(chkCredorDevedor, 1, 0);
    auto* pessoa = new QHBoxLayout;
    pessoa->addWidget(edtCodigo);
    pessoa->addWidget(spdFind);
    pessoa->addWidget(edtNome, 1);
    grade->addLayout(pessoa, 1, 1);
    grade->addWidget(chkSituacao, 2, 0);
    grade->addWidget(cboSituacao, 2, 1);
    grade->addWidget(chkPrioridade, 3, 0);
    grade->addWidget(cboPrioridade, 3, 1);
    grade->addWidget(chkCategoria, 4, 0);
    grade->addWidget(cboCategoria, 4, 1);
    grade->addWidget(chkAgrupar, 5, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    static_cast<QVBoxLayout*>(c->layout())->insertLayout(1, grade);
    // Receivables have no priority.
    chkPrioridade->setVisible(!receber);
    cboPrioridade->setVisible(!receber);

    const auto ligar = [this](QCheckBox* Caixa, std::initializer_list<QWidget*> Controles) {
        Ligar(Caixa, &QCheckBox::toggled, this, [Controles = std::vector<QWidget*>(Controles)](bool Marcado) {
            for (QWidget* w : Controles) w->setEnabled(Marcado);
        });
    };
    ligar(chkTipoDoc, {cboTipoDoc});
    ligar(chkCredorDevedor, {edtCodigo, spdFind});
    ligar(chkSituacao, {cboSituacao});
    ligar(chkPrioridade, {cboPrioridade});
    ligar(chkCategoria, {cboCategoria});
    Ligar(spdFind, &QToolButton::clicked, this, [this] { spdFindClick(); });
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, [this] { edtCodigoExit(); });
}

void TfrmDlgCustomParamRelFinanceiro::FormCreate() {
    TfrmDlgParamRelPeriodo::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFind->SetGlyph(lupa);
    spdFind->setToolTip(FLado == TLadoTitulos::Receber ? QStringLiteral("Pesquisar clientes (F3)")
                                                       : QStringLiteral("Pesquisar fornecedores (F3)"));
}

void TfrmDlgCustomParamRelFinanceiro::FormKeyUp(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && QApplication::focusWidget() == edtCodigo) {
        Key = 0;
        spdFindClick();
        return;
    }
    TfrmDlgParamRelPeriodo::FormKeyUp(Key, Shift);
}

void TfrmDlgCustomParamRelFinanceiro::edtCodigoExit() {
    QString nome;
    const int codigo = StrToIntDef(edtCodigo->Text().trimmed(), 0);
    edtNome->SetText(codigo != 0 && TListagemTitulos::NomePessoa(FLado, codigo, nome) ? nome : QString());
}

void TfrmDlgCustomParamRelFinanceiro::spdFindClick() {
    int codigo = 0;
    QString nome;
    if (!PesquisarCredorDevedor(codigo, nome)) return;
    edtCodigo->SetText(FormatFloat(QStringLiteral("000000"), codigo));
    edtNome->SetText(nome);
}

void TfrmDlgCustomParamRelFinanceiro::ObterParametros(QVariant& Parametros) {
    const bool receber = FLado == TLadoTitulos::Receber;
    const auto escolha = [](QCheckBox* Caixa, QComboBox* Lista, const char* Erro) {
        if (!Caixa->isChecked()) return QVariant();
        if (Lista->currentIndex() < 0) {
            Lista->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8(Erro));
        }
        return Lista->currentData();
    };
    TFiltrosTitulos f;
    f.TipoDoc = escolha(chkTipoDoc, cboTipoDoc, "Informe um tipo de documento válido e tente novamente");
    if (chkCredorDevedor->isChecked()) {
        const int codigo = StrToIntDef(edtCodigo->Text().trimmed(), 0);
        QString nome;
        if (codigo == 0 || !TListagemTitulos::NomePessoa(FLado, codigo, nome)) {
            edtCodigo->setFocus();
            throw uAppCore::EValidationError(receber
                                                 ? QStringLiteral("Informe um cliente válido e tente novamente")
                                                 : QStringLiteral("Informe um fornecedor válido e tente novamente"));
        }
        f.Pessoa = QString::number(codigo);
    }
    // The analytic listings are of open titles.
    f.Status = QStringLiteral("A");
    f.Situacao = escolha(chkSituacao, cboSituacao, "Informe uma situação e tente novamente");
    if (!receber) f.Prioridade = escolha(chkPrioridade, cboPrioridade, "Informe uma prioridade e tente novamente");
    f.Categoria = escolha(chkCategoria, cboCategoria, "Informe uma categoria e tente novamente");
    f.AgruparPorCategoria = chkAgrupar->isChecked();
    Parametros = f.Parametros();
}

TfrmDlgParamRelContasAReceberAnalitico::TfrmDlgParamRelContasAReceberAnalitico(QWidget* Owner)
    : TfrmDlgCustomParamRelFinanceiro(TLadoTitulos::Receber, Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelContasAReceberAnalitico"));
    SetCaption(QString::fromUtf8("Relatório de contas a receber no período - analítico"));
}

bool TfrmDlgParamRelContasAReceberAnalitico::PesquisarCredorDevedor(int& Codigo, QString& Nome) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return false;
    Codigo = dados->GetInteger(QStringLiteral("codigo"));
    Nome = dados->GetString(QStringLiteral("nome"));
    return true;
}

TfrmDlgParamRelContasAPagarAnalitico::TfrmDlgParamRelContasAPagarAnalitico(QWidget* Owner)
    : TfrmDlgCustomParamRelFinanceiro(TLadoTitulos::Pagar, Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelContasAPagarAnalitico"));
    SetCaption(QString::fromUtf8("Relatório de contas a pagar no período - Analítico"));
}

bool TfrmDlgParamRelContasAPagarAnalitico::PesquisarCredorDevedor(int& Codigo, QString& Nome) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return false;
    Codigo = dados->GetInteger(QStringLiteral("codigo"));
    Nome = dados->GetString(QStringLiteral("nome"));
    return true;
}
