#include "fmCustomCadMetas.h"

#include "dmCustomMetas.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmImageLists.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace fmCustomCadMetas_impl {

TDBEdit* NovoValor(QWidget* Pai, const QString& Nome, TDataSource& Fonte, const QString& Campo, bool Leitura) {
    auto* e = new TDBEdit(Pai, Nome);
    e->SetDataSource(&Fonte);
    e->SetDataField(Campo);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(110);
    if (Leitura) {
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

}  // namespace fmCustomCadMetas_impl

using namespace fmCustomCadMetas_impl;

TfrmCustomCadMetas::TfrmCustomCadMetas(QWidget* Owner, const TTextos& Textos) : TfrmCadDataSet(Owner), FTextos(Textos) {
    CriarComponentes();
}

TfrmCustomCadMetas::~TfrmCustomCadMetas() {
    DSDados.SetDataSet(nullptr);
    delete FMetas;
}

void TfrmCustomCadMetas::CriarComponentes() {
    SetCaption(QString::fromUtf8(FTextos.Caption));
    SetClientSize(760, 420);
    auto* painel = new QWidget(this);
    auto* vertical = new QVBoxLayout(painel);
    vertical->setContentsMargins(16, 16, 16, 16);

    auto* chave = new QGridLayout;
    chave->setHorizontalSpacing(6);
    lblAno = new QLabel(QStringLiteral("Ano:"), painel);
    edtAno = new TztEdit(painel, QStringLiteral("edtAno"));
    edtAno->SetOptions(foNumeric);
    edtAno->SetMaxLength(4);
    edtAno->setFixedWidth(60);
    lblAno->setBuddy(edtAno);
    lblCodigo = new QLabel(QString::fromUtf8(FTextos.RotuloCodigo), painel);
    edtCodigo = new TztEdit(painel, QStringLiteral("edtCodigo"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    lblCodigo->setBuddy(edtCodigo);
    spdFind = new TSpeedButton(painel, QStringLiteral("spdFind"));
    spdFind->SetFlat(true);
    spdFind->setToolTip(QStringLiteral("Pesquisar (F3)"));
    edtDescricao = new TztEdit(painel, QStringLiteral("edtDescricao"));
    edtDescricao->setReadOnly(true);
    edtDescricao->setFocusPolicy(Qt::NoFocus);
    edtDescricao->setMinimumWidth(320);
    chave->addWidget(lblAno, 0, 0);
    chave->addWidget(lblCodigo, 0, 1, 1, 3);
    chave->addWidget(edtAno, 1, 0);
    chave->addWidget(edtCodigo, 1, 1);
    chave->addWidget(spdFind, 1, 2);
    chave->addWidget(edtDescricao, 1, 3);
    chave->setColumnStretch(4, 1);
    vertical->addLayout(chave);

    auto* trimestres = new QHBoxLayout;
    for (int t = 0; t < 4; ++t) {
        auto* grupo = new QGroupBox(QString::fromUtf8("%1° Trimestre").arg(t + 1), painel);
        grupo->setObjectName(QStringLiteral("gbTrimestre%1").arg(t + 1));
        auto* g = new QGridLayout(grupo);
        for (int i = 0; i < 3; ++i) {
            const int m = 3 * t + i + 1;
            edtMes[m - 1] = NovoValor(grupo, QStringLiteral("edtMes%1").arg(m, 2, 10, QLatin1Char('0')), DSDados,
                                      QStringLiteral("MES_%1").arg(m, 2, 10, QLatin1Char('0')), false);
            auto* rotulo = new QLabel(QString::fromUtf8("Mês %1:").arg(m), grupo);
            rotulo->setBuddy(edtMes[m - 1]);
            g->addWidget(rotulo, i, 0);
            g->addWidget(edtMes[m - 1], i, 1);
        }
        edtTrimestre[t] = NovoValor(grupo, QStringLiteral("edtTrimestre%1").arg(t + 1), DSDados,
                                    QStringLiteral("VR_TRIMESTRE_%1").arg(t + 1), true);
        g->addWidget(new QLabel(QStringLiteral("Total:"), grupo), 3, 0);
        g->addWidget(edtTrimestre[t], 3, 1);
        trimestres->addWidget(grupo);
    }
    vertical->addLayout(trimestres);

    auto* total = new QHBoxLayout;
    lblTotalAno = new QLabel(QStringLiteral("Total do Ano:"), painel);
    edtTotalAno = NovoValor(painel, QStringLiteral("edtTotalAno"), DSDados, QStringLiteral("VR_ANUAL"), true);
    total->addStretch(1);
    total->addWidget(lblTotalAno);
    total->addWidget(edtTotalAno);
    vertical->addLayout(total);
    vertical->addStretch(1);
    AdicionarAoCorpo(painel);

    setTabOrder(edtAno, edtCodigo);
    setTabOrder(edtCodigo, edtMes[0]);
    for (int m = 1; m < 12; ++m) setTabOrder(edtMes[m - 1], edtMes[m]);

    actImprimir->setToolTip(QStringLiteral("Clique aqui para imprimir a listagem das metas"));
    actImprimir->OnExecute = [this](TAction&) { Imprimir(); };
    actImprimir->OnUpdate = [](TAction& A) { A.setEnabled(true); };
    Ligar(edtAno, &TztCustomEdit::Exit, this, &TfrmCustomCadMetas::edtAnoExit);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCustomCadMetas::edtCodigoExit);
    Ligar(spdFind, &QToolButton::clicked, this, &TfrmCustomCadMetas::spdFindClick);
    // December back to January while the months are being typed.
    Ligar(edtMes[11], &TztCustomEdit::Exit, this, [this] {
        if (ActiveControl() == edtAno) edtMes[0]->setFocus(Qt::TabFocusReason);
    });
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCustomCadMetas::FormCreate() {
    FMetas = CriarMetas(FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FMetas);
    FMetas->FindByKey(-1);
    DSDados.SetDataSet(&FMetas->GetDataSet());
    TfrmCadDataSet::FormCreate();
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    spdFind->SetGlyph(glifo);
}

void TfrmCustomCadMetas::Limpar() {
    edtAno->clear();
    edtCodigo->clear();
    edtDescricao->clear();
    edtAno->setFocus(Qt::OtherFocusReason);
}

void TfrmCustomCadMetas::Incluir() {
    FMetas->Insert();
    edtCodigo->clear();
    edtDescricao->clear();
    edtAno->setFocus(Qt::OtherFocusReason);
    Word a, m, d;
    DecodeDate(Date(), a, m, d);
    edtAno->SetText(QString::number(a));
}

void TfrmCustomCadMetas::Gravar() {
    const int ano = edtAno->Text().trimmed().toInt();
    const int codigo = edtCodigo->Text().trimmed().toInt();
    QString descricao;
    if (!AnoValido(ano)) throw uAppCore::EValidationError(QString::fromUtf8("Ano Inválido"));
    if (!BuscarChave(codigo, descricao)) throw uAppCore::EValidationError(QString::fromUtf8(FTextos.NaoCadastrado));
    TDataSet& d = FMetas->GetDataSet();
    if (d.State() == dsInsert) {
        if (ExisteMeta(ano, codigo)) throw uAppCore::EValidationError(QString::fromUtf8(FTextos.JaCriada));
        FMetas->SetAno(ano);
        DefinirChave(codigo);
    }
    try {
        FMetas->Post();
        if (FSessao) FSessao->CommitRetaining();
    } catch (...) {
        if (FSessao) FSessao->RollbackRetaining();
        throw;
    }
    MostrarInformacao(QStringLiteral("Registro Gravado com Sucesso!"));
    edtAno->setFocus(Qt::OtherFocusReason);
}

void TfrmCustomCadMetas::Excluir() {
    if (edtCodigo->hasFocus()) edtCodigoExit();
    TDataSet& d = FMetas->GetDataSet();
    if (d.IsEmpty()) return;
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QStringLiteral("Excluir"))) return;
    try {
        FMetas->Delete();
        if (FSessao) FSessao->CommitRetaining();
    } catch (...) {
        if (FSessao) FSessao->RollbackRetaining();
        throw;
    }
    Limpar();
}

void TfrmCustomCadMetas::Cancelar() {
    TfrmCadDataSet::Cancelar();
    Limpar();
}

void TfrmCustomCadMetas::edtAnoExit() {
    const int ano = edtAno->Text().trimmed().toInt();
    if (ano != 0 && !AnoValido(ano)) {
        MostrarAviso(QString::fromUtf8("Ano Inválido"));
        edtAno->clear();
    }
    if (FMetas->GetDataSet().State() != dsEdit) edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCustomCadMetas::edtCodigoExit() {
    const bool paraAno = ActiveControl() == edtAno;
    const int codigo = edtCodigo->Text().trimmed().toInt();
    QString descricao;
    if (!BuscarChave(codigo, descricao)) {
        if (paraAno && codigo == 0) return;
        edtCodigo->clear();
        edtDescricao->clear();
        MostrarAviso(QString::fromUtf8(FTextos.Invalido));
        if (!paraAno) edtCodigo->setFocus(Qt::OtherFocusReason);
        return;
    }
    edtDescricao->SetText(descricao);
    if (paraAno) return;
    const int ano = edtAno->Text().trimmed().toInt();
    if (!AnoValido(ano)) {
        edtAno->clear();
        MostrarAviso(QString::fromUtf8("Ano Inválido"));
        edtAno->setFocus(Qt::OtherFocusReason);
        return;
    }
    const TDataSetState estado = FMetas->GetDataSet().State();
    if (estado == dsInsert) {
        if (ExisteMeta(ano, codigo)) {
            MostrarAviso(QString::fromUtf8("Meta já cadastrada"));
            edtAno->setFocus(Qt::OtherFocusReason);
        }
    } else if (estado == dsBrowse && !CarregarMeta(ano, codigo)) {
        MostrarAviso(QString::fromUtf8("Registro não encontrado"));
        edtAno->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmCustomCadMetas::spdFindClick() {
    IBundlePtr dados;
    if (!PesquisarChave(dados) || !dados) return;
    edtCodigo->SetText(dados->GetString(QStringLiteral("codigo")));
    edtCodigoExit();
}

void TfrmCustomCadMetas::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmCadDataSet::FormKeyDown(Key, Shift);
    if (Key == VK_F3 && Shift == 0 && ActiveControl() == edtCodigo) {
        spdFindClick();
        Key = 0;
    }
}
