#include "fmCadRecursos.h"

#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uPesquisaPedidos.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmCadRecursos_impl {

const QString ProgramaRecursos = QStringLiteral("REC_PRODUCAO");

QComboBox* Unidades(QWidget* Pai, const char* Nome) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    for (const auto& [codigo, texto] : {std::pair{"HOR", "Hora(s)"}, {"MIN", "Minuto(s)"}, {"SEG", "Segundo(s)"},
                                        {"UN", "Unidade(s)"}})
        c->addItem(QString::fromUtf8(texto), QLatin1String(codigo));
    return c;
}

void Escolher(QComboBox& C, const QString& Codigo) { C.setCurrentIndex(C.findData(Codigo.trimmed().toUpper())); }

TztEdit* Numero(QWidget* Pai, const char* Nome, TEditType Estilo, int Casas) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetEditStyle(Estilo);
    e->SetDecimalPlaces(Casas);
    return e;
}

}  // namespace fmCadRecursos_impl

using namespace fmCadRecursos_impl;

TfrmCadRecursos::TfrmCadRecursos(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmCadRecursos"));
    SetCaption(QStringLiteral("Cadastro de Recursos de Produção"));
    SetClientSize(620, 330);
    SetKeyPreview(true);
    auto* corpo = new QVBoxLayout(this);
    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* Texto, void (TfrmCadRecursos::*Acao)()) {
        auto* b = new QPushButton(QString::fromUtf8(Texto), this);
        botoes->addWidget(b);
        Ligar(b, &QPushButton::clicked, this, Acao);
    };
    botao("Incluir", &TfrmCadRecursos::Incluir);
    botao("Salvar", &TfrmCadRecursos::Salvar);
    botao("Excluir", &TfrmCadRecursos::Excluir);
    botao("Cancelar", &TfrmCadRecursos::Cancelar);
    botoes->addStretch(1);
    corpo->addLayout(botoes);
    auto* g = new QGridLayout;
    edtCodigo = new TztEdit(this, QStringLiteral("edtCodigo"));
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->setToolTip(QStringLiteral("Código do recurso"));
    edtCodigo->setFixedWidth(90);
    btnFindRecurso = new QToolButton(this);
    btnFindRecurso->setText(QStringLiteral("..."));
    btnFindRecurso->setToolTip(QStringLiteral("Clique aqui para pesquisar os recursos"));
    edtDescricao = new TztEdit(this, QStringLiteral("edtDescricao"));
    edtDescricao->SetMaxLength(100);
    edtQtde = Numero(this, "edtQtde", esFloat, 3);
    edtValor = Numero(this, "edtValor", esCurrency, 2);
    edtDepreciacao = Numero(this, "edtDepreciacao", esCurrency, 2);
    edtTempoPreparacao = Numero(this, "edtTempoPreparacao", esFloat, 3);
    edtTempoFinalizacao = Numero(this, "edtTempoFinalizacao", esFloat, 3);
    edtTempoTurno = Numero(this, "edtTempoTurno", esFloat, 3);
    cbbTipo = new QComboBox(this);
    cbbTipo->setObjectName(QStringLiteral("cbbTipo"));
    for (const auto& [codigo, texto] : {std::pair{"MO", "Mão de Obra"}, {"MQ", "Máquina"}, {"EQ", "Equipamento"},
                                        {"CI", "Custo Indireto Fabr"}})
        cbbTipo->addItem(QString::fromUtf8(texto), QLatin1String(codigo));
    cbbUn = Unidades(this, "cbbUn");
    cbbUnPreparacao = Unidades(this, "cbbUnPreparacao");
    cbbUnFinalizacao = Unidades(this, "cbbUnFinalizacao");
    cbbUnTurno = Unidades(this, "cbbUnTurno");
    int l = 0;
    const auto linha = [&](const char* Rotulo, QWidget* A, QWidget* B = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(Rotulo), this), l, 0);
        g->addWidget(A, l, 1);
        if (B) g->addWidget(B, l, 2);
        ++l;
    };
    linha("Código:", edtCodigo, btnFindRecurso);
    g->addWidget(new QLabel(QStringLiteral("Descrição:"), this), l, 0);
    g->addWidget(edtDescricao, l++, 1, 1, 3);
    linha("Tipo de Recurso:", cbbTipo);
    linha("Qtde:", edtQtde);
    linha("Valor Unitário:", edtValor, cbbUn);
    linha("Valor Depreciação:", edtDepreciacao);
    linha("Tempo de Preparação:", edtTempoPreparacao, cbbUnPreparacao);
    linha("Tempo de Finalização:", edtTempoFinalizacao, cbbUnFinalizacao);
    linha("Turno:", edtTempoTurno, cbbUnTurno);
    g->setColumnStretch(3, 1);
    corpo->addLayout(g);
    corpo->addStretch(1);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadRecursos::edtCodigoExit);
    Ligar(btnFindRecurso, &QToolButton::clicked, this, &TfrmCadRecursos::btnFindRecursoClick);
    Mostrar(TRecursos::NovoRecurso());
}

void TfrmCadRecursos::Mostrar(const TRecurso& R) {
    edtDescricao->SetText(R.Descricao);
    edtQtde->SetAsFloat(R.Qtde);
    edtValor->SetAsFloat(R.Valor.ToDouble());
    edtDepreciacao->SetAsFloat(R.VrDepreciacao.ToDouble());
    edtTempoPreparacao->SetAsFloat(R.TempoPreparacao);
    edtTempoFinalizacao->SetAsFloat(R.TempoFinalizacao);
    edtTempoTurno->SetAsFloat(R.TempoTurno);
    Escolher(*cbbTipo, R.Tipo);
    Escolher(*cbbUn, R.Un);
    Escolher(*cbbUnPreparacao, R.UnPreparacao);
    Escolher(*cbbUnFinalizacao, R.UnFinalizacao);
    Escolher(*cbbUnTurno, R.UnTurno);
}

// What the screen shows is what is stored: the combos' choices included.
TRecurso TfrmCadRecursos::Digitado() const {
    TRecurso r;
    r.Id = FInserindo ? 0 : FId;
    r.Descricao = edtDescricao->Text();
    r.Qtde = edtQtde->AsFloat();
    r.Valor = edtValor->AsCurrency();
    r.VrDepreciacao = edtDepreciacao->AsCurrency();
    r.TempoPreparacao = edtTempoPreparacao->AsFloat();
    r.TempoFinalizacao = edtTempoFinalizacao->AsFloat();
    r.TempoTurno = edtTempoTurno->AsFloat();
    r.Tipo = cbbTipo->currentData().toString();
    r.Un = cbbUn->currentData().toString();
    r.UnPreparacao = cbbUnPreparacao->currentData().toString();
    r.UnFinalizacao = cbbUnFinalizacao->currentData().toString();
    r.UnTurno = cbbUnTurno->currentData().toString();
    return r;
}

void TfrmCadRecursos::edtCodigoExit() {
    if (FInserindo || edtCodigo->AsInteger() <= 0) return;
    TRecurso r;
    if (!TRecursos::Carregar(TDBContext::Compartilhado(), int(edtCodigo->AsInteger()), r)) {
        FId = 0;
        edtCodigo->setFocus();
        MostrarAviso(QStringLiteral("Recurso Produtivo não cadastrado"));
        return;
    }
    FId = r.Id;
    Mostrar(r);
}

void TfrmCadRecursos::btnFindRecursoClick() {
    int codigo = 0;
    if (!TfrmDlgPesquisaRecursos::Pesquisar(codigo) || FInserindo) return;
    edtCodigo->SetAsInteger(codigo);
    edtCodigo->setFocus();
    edtCodigoExit();
}

void TfrmCadRecursos::Incluir() {
    ExigirDireito(ProgramaRecursos, &TPermissoes::PodeIncluir);
    FInserindo = true;
    FId = 0;
    edtCodigo->SetText(QStringLiteral("(Auto)"));
    edtCodigo->setEnabled(false);
    Mostrar(TRecursos::NovoRecurso());
    edtDescricao->setFocus();
}

void TfrmCadRecursos::Salvar() {
    if (!FInserindo && FId == 0) return;
    if (!FInserindo) ExigirDireito(ProgramaRecursos, &TPermissoes::PodeAlterar);
    TRecurso r = Digitado();
    ExecutarNaTransacao([&](TDBContext Ctx) { TRecursos::Gravar(Ctx, r); });
    FInserindo = false;
    FId = r.Id;
    edtCodigo->setEnabled(true);
    edtCodigo->SetAsInteger(r.Id);
    Mostrar(r);
    edtCodigo->setFocus();
}

void TfrmCadRecursos::Excluir() {
    if (FInserindo || FId == 0) return;
    ExigirDireito(ProgramaRecursos, &TPermissoes::PodeExcluir);
    if (!Confirmar(QStringLiteral("Confirma exclusão do recurso produtivo?"), QStringLiteral("Exclusão"))) return;
    const int id = FId;
    ExecutarNaTransacao([&](TDBContext Ctx) { TRecursos::Excluir(Ctx, id); });
    FId = 0;
    edtCodigo->SetText(QString());
    Mostrar(TRecursos::NovoRecurso());
    edtCodigo->setFocus();
}

void TfrmCadRecursos::Cancelar() {
    FInserindo = false;
    edtCodigo->setEnabled(true);
    if (edtCodigo->Text() == u"(Auto)") edtCodigo->SetText(QString());
    edtCodigo->setFocus();
    edtCodigoExit();
}

void TfrmCadRecursos::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtCodigo) {
        Key = 0;
        btnFindRecursoClick();
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}

TfrmDlgPesquisaRecursos::TfrmDlgPesquisaRecursos(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaRecursos"));
    SetCaption(QStringLiteral("Pesquisa Recursos de Producao"));
    SetClientSize(520, 380);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Descrição")});
    DefinirColunas({{"CODIGO", "Código", 70}, {"DESCRICAO", "Descrição", 360}});
}

void TfrmDlgPesquisaRecursos::CampoAlterado() {
    if (cboCampo->currentIndex() == 0)
        AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Numero, 10);
    else
        AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, 100);
}

void TfrmDlgPesquisaRecursos::MontarSQL() {
    Query1.Campos = QStringLiteral("codigo, descricao");
    Query1.Tabelas = QStringLiteral("pcp_recursos");
    Query1.Condicoes.Clear();
    const QString texto = edtWhat->Text().trimmed();
    if (cboCampo->currentIndex() == 0) {
        OrdemAtual = QStringLiteral("codigo");
        if (texto.isEmpty()) return;
        DefinirParametro(QStringLiteral("texto"), texto.toInt());
        Query1.Condicoes.Add(QStringLiteral("codigo = :texto"));
    } else {
        OrdemAtual = QStringLiteral("descricao");
        if (texto.isEmpty()) return;
        DefinirParametro(QStringLiteral("texto"), TextoLike(texto.toUpper()));
        Query1.Condicoes.Add(QStringLiteral("descricao like :texto"));
    }
}

bool TfrmDlgPesquisaRecursos::Pesquisar(int& Codigo) {
    TFormPtr<TfrmDlgPesquisaRecursos> d(TForm::Create<TfrmDlgPesquisaRecursos>());
    if (d->ShowModal() != mrOk || d->Query1.IsEmpty()) return false;
    Codigo = d->Query1.FieldByName(QStringLiteral("codigo")).AsInteger();
    return true;
}
