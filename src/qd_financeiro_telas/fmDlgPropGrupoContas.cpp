#include "fmDlgPropGrupoContas.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmContas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uMovimentacaoContas.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztFunc.h>

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmDlgPropGrupoContas_impl {

const QString DataLonga = QStringLiteral("dddd, dd \"de\" mmmm \"de\" yyyy");

void ValidarSN(TField& Campo) {
    const QString v = Campo.AsString();
    if (!Campo.IsNull() && v != QLatin1String("S") && v != QLatin1String("N"))
        throw uAppCore::EValidationError(QStringLiteral("Os valores possiveis sao S/N"));
}

bool Sim(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString() == QLatin1String("S"); }

}  // namespace fmDlgPropGrupoContas_impl

using namespace fmDlgPropGrupoContas_impl;

TfrmDlgPropGrupoContas::TfrmDlgPropGrupoContas(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    CriarComponentes();
    FSessao = Connection->NovaSessao();
    FContas = std::make_unique<TContas>(nullptr, FSessao->Contexto());
    FUsuarios = std::make_unique<TUsuarios>(nullptr, FSessao->Contexto());
    FUsuarios->FindAll(QStringLiteral("ANOMEUSUARIO"), -1);
}

TfrmDlgPropGrupoContas::~TfrmDlgPropGrupoContas() {
    dsUsuarios.SetDataSet(nullptr);
    for (const auto& campo : cdsUsuarios.Fields()) campo->OnValidate = nullptr;
}

void TfrmDlgPropGrupoContas::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPropGrupoContas"));
    SetCaption(QStringLiteral("Propriedades do Grupo de Contas"));
    SetClientSize(460, 400);
    cdsUsuarios.FieldDefs().Add(QStringLiteral("ACodUsuario"), ftInteger, 0);
    cdsUsuarios.FieldDefs().Add(QStringLiteral("ANomeUsuario"), ftString, 30);
    cdsUsuarios.FieldDefs().Add(QStringLiteral("PermiteAcessar"), ftString, 1);
    cdsUsuarios.FieldDefs().Add(QStringLiteral("AcessoNegado"), ftString, 1);
    cdsUsuarios.SetLogChanges(false);  // the grid is stored by Ok, not applied
    cdsUsuarios.CreateDataSet();
    for (const char* campo : {"PermiteAcessar", "AcessoNegado"})
        cdsUsuarios.FieldByName(QLatin1String(campo)).OnValidate = &ValidarSN;
    cdsUsuarios.OnNewRecord = [](TDataSet& D) {
        D.FieldByName(QStringLiteral("PermiteAcessar")).SetAsString(QStringLiteral("N"));
        D.FieldByName(QStringLiteral("AcessoNegado")).SetAsString(QStringLiteral("N"));
    };
    dsUsuarios.SetDataSet(&cdsUsuarios);

    auto* coluna = new QVBoxLayout(Corpo());
    PageControl1 = new QTabWidget(Corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    coluna->addWidget(PageControl1);

    auto* geral = new QWidget;
    auto* form = new QFormLayout(geral);
    lblDataCriacao = new QLabel(geral);
    lblDataCriacao->setObjectName(QStringLiteral("lblDataCriacao"));
    lblUltMov = new QLabel(geral);
    lblUltMov->setObjectName(QStringLiteral("lblUltMov"));
    edtNome = new TztEdit(geral, QStringLiteral("edtNome"));
    edtNome->setReadOnly(true);
    edtNumero = new TztEdit(geral, QStringLiteral("edtNumero"));
    lblSaldo = new QLabel(geral);
    lblSaldo->setObjectName(QStringLiteral("lblSaldo"));
    form->addRow(QString::fromUtf8("Data Criação:"), lblDataCriacao);
    form->addRow(QStringLiteral("Ult. movim:"), lblUltMov);
    form->addRow(QStringLiteral("Nome:"), edtNome);
    form->addRow(QString::fromUtf8("Número:"), edtNumero);
    form->addRow(QStringLiteral("Saldo Atual:"), lblSaldo);
    PageControl1->addTab(geral, QStringLiteral("Geral"));

    auto* seguranca = new QWidget;
    auto* colSeg = new QVBoxLayout(seguranca);
    colSeg->addWidget(new QLabel(QString::fromUtf8("Usuários disponíveis:"), seguranca));
    dbgUsuarios = new TztDBGrid(seguranca, QStringLiteral("dbgUsuarios"));
    dbgUsuarios->SetDataSource(&dsUsuarios);
    TColumns& grade = dbgUsuarios->Columns();
    grade.Clear();
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
        bool SomenteLeitura;
    } colunas[] = {{"ACodUsuario", "Cód.", 45, true},
                   {"ANomeUsuario", "Nome", 170, true},
                   {"PermiteAcessar", "Permite Acessar", 95, false},
                   {"AcessoNegado", "Acesso Negado", 95, false}};
    for (const auto& c : colunas) {
        TColumn& col = grade.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        col.SetWidth(c.Largura);
        col.SetReadOnly(c.SomenteLeitura);
    }
    colSeg->addWidget(dbgUsuarios, 1);
    PageControl1->addTab(seguranca, QString::fromUtf8("Segurança"));

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgPropGrupoContas::btnOkClick);
}

bool TfrmDlgPropGrupoContas::CarregarGrupo(int GrupoID) {
    if (!FContas->FindByKey(GrupoID) || FContas->IsEmpty()) return false;
    lblDataCriacao->setText(FormatDateTime(DataLonga, FContas->GetDataCriacao()));
    lblUltMov->setText(FormatDateTime(DataLonga, FContas->GetDataUltMov()));
    edtNome->SetText(FContas->GetNome());
    edtNumero->SetText(FContas->GetNumero());
    lblSaldo->setText(FormatarNumero(2, FContas->GetSaldo().ToDouble()));
    cdsUsuarios.EmptyDataSet();
    for (FUsuarios->First(); !FUsuarios->Eof(); FUsuarios->Next()) {
        const int codigo = FUsuarios->GetCodigo().toInt();
        cdsUsuarios.Append();
        cdsUsuarios.FieldByName(QStringLiteral("ACodUsuario")).SetAsInteger(codigo);
        cdsUsuarios.FieldByName(QStringLiteral("ANomeUsuario")).SetAsString(FUsuarios->GetNome());
        cdsUsuarios.FieldByName(QStringLiteral("PermiteAcessar"))
            .SetAsString(FContas->UsuarioTemAcesso(codigo) ? QStringLiteral("S") : QStringLiteral("N"));
        cdsUsuarios.FieldByName(QStringLiteral("AcessoNegado"))
            .SetAsString(FContas->UsuarioTemAcessoNegado(codigo) ? QStringLiteral("S") : QStringLiteral("N"));
        cdsUsuarios.Post();
    }
    cdsUsuarios.First();
    return true;
}

void TfrmDlgPropGrupoContas::btnOkClick() {
    if (cdsUsuarios.State() == dsEdit || cdsUsuarios.State() == dsInsert) cdsUsuarios.Post();
    try {
        GravarNaSessao(*FSessao, [this] {
            TBookmark marca = cdsUsuarios.GetBookmark();
            for (cdsUsuarios.First(); !cdsUsuarios.Eof(); cdsUsuarios.Next()) {
                const int usuario = cdsUsuarios.FieldByName(QStringLiteral("ACodUsuario")).AsInteger();
                if (Sim(cdsUsuarios, "PermiteAcessar")) FContas->PermitirAcesso(usuario);
                if (Sim(cdsUsuarios, "AcessoNegado"))
                    FContas->NegarAcesso(usuario);
                else
                    FContas->RemoverNegacaoAcesso(usuario);
            }
            cdsUsuarios.GotoBookmark(marca);
        });
    } catch (...) {
        FContas->Cancel();
        throw;
    }
    SetModalResult(mrOk);
}

bool TfrmDlgPropGrupoContas::Executar(int GrupoID) {
    TFormPtr<TfrmDlgPropGrupoContas> f(TForm::Create<TfrmDlgPropGrupoContas>());
    if (!f->CarregarGrupo(GrupoID))
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Conta não encontrada (%1)").arg(GrupoID));
    return f->ShowModal() == mrOk;
}
