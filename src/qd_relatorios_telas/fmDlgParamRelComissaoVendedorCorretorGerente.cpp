#include "fmDlgParamRelComissaoVendedorCorretorGerente.h"

#include "repComissaoVendedorCorretorGerente.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <dmClientes.h>
#include <dmProdClasses.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaCliente.h>
#include <uAppCore.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgParamRelComissaoVendedorCorretorGerente::TfrmDlgParamRelComissaoVendedorCorretorGerente(QWidget* Owner)
    : TfrmDlgParamRelPeriodo(Owner), FClientes(std::make_unique<TClientes>()),
      FClasses(std::make_unique<TProdClasses>()) {
    setObjectName(QStringLiteral("frmDlgParamRelComissaoVendedorCorretorGerente"));
    SetCaption(QString::fromUtf8("Relatório de comissão (vendedor/corretor/gerente)"));
    SetClientSize(620, 520);
    SetKeyPreview(true);
    auto* g = new QGridLayout;
    const auto codigo = [&](int L, QCheckBox*& Marca, const char* Rotulo, const char* NomeMarca, TztEdit*& Cod,
                            const char* NomeCod, TztEdit*& Desc, const char* NomeDesc, QToolButton*& Busca,
                            const char* NomeBusca, const QString& Dica) {
        Marca = new QCheckBox(QString::fromUtf8(Rotulo), Corpo());
        Marca->setObjectName(QLatin1String(NomeMarca));
        Cod = new TztEdit(Corpo(), QLatin1String(NomeCod));
        Cod->SetMaxLength(8);
        Cod->setMaximumWidth(80);
        Busca = BotaoPesquisa(*Corpo(), QLatin1String(NomeBusca), Dica);
        Desc = CampoDescricao(*Corpo(), QLatin1String(NomeDesc));
        g->addWidget(Marca, L, 0);
        g->addWidget(Cod, L, 1);
        g->addWidget(Busca, L, 2);
        g->addWidget(Desc, L, 3);
    };
    codigo(0, chkCliente, "&Cliente", "chkCliente", edtCliente, "edtCliente", edtNomeCliente, "edtNomeCliente",
           spdFindCliente, "spdFindCliente", QString());
    const auto lista = [&](int L, const char* Rotulo, const char* Nome, const QString& Tipo) {
        QListWidget* l = ListaPessoas(*Corpo(), QLatin1String(Nome), Tipo);
        g->addWidget(new QLabel(QString::fromUtf8(Rotulo), Corpo()), L, 0, 1, 4);
        g->addWidget(l, L + 1, 0, 1, 4);
        return l;
    };
    ckbVendedores = lista(1, "Vendedores:", "ckbVendedores", QStringLiteral("V"));
    ckbCorretores = lista(3, "Corretores:", "ckbCorretores", QStringLiteral("C"));
    codigo(5, chkClasse, "Grupo de Produtos", "chkClasse", edtCodClasse, "edtCodClasse", edtDescClasse, "edtDescClasse",
           spdFindClasse, "spdFindClasse", QStringLiteral("Clique aqui para pesquisar as Classes."));
    g->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(Corpo()->layout())->insertLayout(1, g);
    Ligar(edtCliente, &TztCustomEdit::Exit, this, &TfrmDlgParamRelComissaoVendedorCorretorGerente::edtClienteExit);
    Ligar(edtCodClasse, &TztCustomEdit::Exit, this, &TfrmDlgParamRelComissaoVendedorCorretorGerente::edtCodClasseExit);
    Ligar(spdFindCliente, &QToolButton::clicked, this, &TfrmDlgParamRelComissaoVendedorCorretorGerente::PesquisarCliente);
    Ligar(spdFindClasse, &QToolButton::clicked, this, &TfrmDlgParamRelComissaoVendedorCorretorGerente::PesquisarClasse);
}

TfrmDlgParamRelComissaoVendedorCorretorGerente::~TfrmDlgParamRelComissaoVendedorCorretorGerente() = default;

void TfrmDlgParamRelComissaoVendedorCorretorGerente::Marcar(QListWidget& Lista, int Comando) {
    MarcarPessoas(Lista, Comando);
}

void TfrmDlgParamRelComissaoVendedorCorretorGerente::edtClienteExit() {
    QString nome;
    const int c = edtCliente->Text().trimmed().toInt();
    edtNomeCliente->SetText(c > 0 && TClientes::ObterNome(c, nome) ? nome : QString());
}

void TfrmDlgParamRelComissaoVendedorCorretorGerente::edtCodClasseExit() {
    const int c = edtCodClasse->Text().trimmed().toInt();
    if (c <= 0) {
        edtDescClasse->SetText(QString());
        return;
    }
    chkClasse->setChecked(true);
    if (FClasses->FindByKey(c)) {
        QString d;
        FClasses->GetDescricao(d);
        edtDescClasse->SetText(d);
        return;
    }
    edtDescClasse->SetText(QString());
    MostrarAviso(QString::fromUtf8("Grupo não cadastrado"));
    edtCodClasse->setFocus();
}

void TfrmDlgParamRelComissaoVendedorCorretorGerente::PesquisarCliente() {
    IBundlePtr d;
    if (!TfrmDlgPesquisaCliente::Pesquisar(d)) return;
    edtCliente->SetText(QString::number(d->GetInteger(QStringLiteral("codigo"))));
    edtNomeCliente->SetText(d->GetString(QStringLiteral("nome")));
}

void TfrmDlgParamRelComissaoVendedorCorretorGerente::PesquisarClasse() {
    IBundlePtr d;
    if (!TfrmDlgPesquisaClasse::Pesquisar(d)) return;
    edtCodClasse->SetText(d->GetString(QStringLiteral("codigo")));
    edtDescClasse->SetText(d->GetString(QStringLiteral("descricao")));
}

void TfrmDlgParamRelComissaoVendedorCorretorGerente::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && (edtCliente->hasFocus() || edtCodClasse->hasFocus())) {
        if (edtCliente->hasFocus())
            PesquisarCliente();
        else
            PesquisarClasse();
        Key = 0;
        return;
    }
    TfrmDlgParamRelPeriodo::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelComissaoVendedorCorretorGerente::ObterParametros(QVariant& Parametros) {
    QVariantList p(4);
    if (chkCliente->isChecked()) {
        const int c = edtCliente->Text().trimmed().toInt();
        if (c <= 0 || !FClientes->FindByKey(c)) {
            edtCliente->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8("Informe um cliente válido e tente novamente"));
        }
        p[2] = c;
    }
    if (chkClasse->isChecked()) {
        const int c = edtCodClasse->Text().trimmed().toInt();
        if (c <= 0 || !FClasses->FindByKey(c)) {
            edtCodClasse->setFocus();
            throw uAppCore::EValidationError(QString::fromUtf8("Informe uma classe válida e tente novamente"));
        }
        p[3] = edtCodClasse->Text().trimmed();
    }
    for (const auto& [lista, indice] : {std::pair{ckbVendedores, 0}, std::pair{ckbCorretores, 1}}) {
        QVariantList codigos;
        for (const QString& c : PessoasMarcadas(*lista)) codigos << c;
        if (!codigos.isEmpty()) p[indice] = codigos;
    }
    Parametros = p;
}

void TfrmDlgParamRelComissaoVendedorCorretorGerente::Abrir() {
    TFormPtr<TfrmDlgParamRelComissaoVendedorCorretorGerente> f(
        TForm::Create<TfrmDlgParamRelComissaoVendedorCorretorGerente>());
    f->DefinirExecutor(&TqrComissaoPorVendedorCorretorGerente::Executar);
    f->ShowModal();
}
