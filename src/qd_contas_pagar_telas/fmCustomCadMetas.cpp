#include "fmCustomCadMetas.h"

#include "dmCustomMetas.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uGravacaoNaSessao.h>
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

TfrmCustomCadMetas::TfrmCustomCadMetas(QWidget* Owner, const TTextos& Textos, const QList<TFamilia>& Familias,
                                       int AnoMinimo)
    : TfrmCadDataSet(Owner), FTextos(Textos), FFamilias(Familias), FAnoMinimo(AnoMinimo) {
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

    // Two families: a column each under its title, the months named short.
    const bool duas = FFamilias.size() > 1;
    TDBEdit** meses[2] = {edtMes, edtMes2};
    TDBEdit** trimestresEdits[2] = {edtTrimestre, edtTrimestre2};
    auto* trimestres = new QHBoxLayout;
    for (int t = 0; t < 4; ++t) {
        auto* grupo = new QGroupBox(QString::fromUtf8("%1° Trimestre").arg(t + 1), painel);
        grupo->setObjectName(QStringLiteral("gbTrimestre%1").arg(t + 1));
        auto* g = new QGridLayout(grupo);
        const int topo = duas ? 1 : 0;
        for (int f = 0; f < FFamilias.size() && f < 2; ++f) {
            const QString& familia = FFamilias[f].Nome;
            const QString sufixo = f == 0 ? QString() : QString::number(f + 1);
            if (duas) g->addWidget(new QLabel(FFamilias[f].Titulo, grupo), 0, f + 1);
            for (int i = 0; i < 3; ++i) {
                const int m = 3 * t + i + 1;
                TDBEdit*& e = meses[f][m - 1];
                e = NovoValor(grupo, QStringLiteral("edtMes%1%2").arg(m, 2, 10, QLatin1Char('0')).arg(sufixo),
                              DSDados, TCustomMetas::CampoMes(m, familia), false);
                if (f == 0) {
                    const QString rotulo = duas ? FormatSettings.ShortMonthNames[m - 1].left(3) + u':'
                                                : QString::fromUtf8("Mês %1:").arg(m);
                    auto* l = new QLabel(rotulo.left(1).toUpper() + rotulo.mid(1), grupo);
                    l->setBuddy(e);
                    g->addWidget(l, topo + i, 0);
                }
                g->addWidget(e, topo + i, f + 1);
            }
            trimestresEdits[f][t] = NovoValor(grupo, QStringLiteral("edtTrimestre%1%2").arg(t + 1).arg(sufixo),
                                              DSDados, TCustomMetas::CampoTrimestre(t + 1, familia), true);
            g->addWidget(trimestresEdits[f][t], topo + 3, f + 1);
        }
        g->addWidget(new QLabel(QStringLiteral("Total:"), grupo), topo + 3, 0);
        trimestres->addWidget(grupo);
    }
    vertical->addLayout(trimestres);

    QLabel** rotulosAno[2] = {&lblTotalAno, &lblTotalAno2};
    TDBEdit** totaisAno[2] = {&edtTotalAno, &edtTotalAno2};
    for (int f = 0; f < FFamilias.size() && f < 2; ++f) {
        auto* total = new QHBoxLayout;
        *rotulosAno[f] = new QLabel(duas ? QStringLiteral("Total do Ano (%1):").arg(FFamilias[f].Titulo)
                                         : QStringLiteral("Total do Ano:"),
                                    painel);
        *totaisAno[f] = NovoValor(painel, f == 0 ? QStringLiteral("edtTotalAno") : QStringLiteral("edtTotalAno2"),
                                  DSDados, TCustomMetas::CampoAnual(FFamilias[f].Nome), true);
        total->addStretch(1);
        total->addWidget(*rotulosAno[f]);
        total->addWidget(*totaisAno[f]);
        vertical->addLayout(total);
    }
    vertical->addStretch(1);
    AdicionarAoCorpo(painel);

    setTabOrder(edtAno, edtCodigo);
    // Month by month, the families of a month next to each other.
    QList<TDBEdit*> ordem;
    for (int m = 0; m < 12; ++m) {
        ordem << edtMes[m];
        if (duas) ordem << edtMes2[m];
    }
    setTabOrder(edtCodigo, ordem.first());
    for (int i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);

    actImprimir->setToolTip(QStringLiteral("Clique aqui para imprimir a listagem das metas"));
    actImprimir->OnExecute = [this](TAction&) { Imprimir(); };
    actImprimir->OnUpdate = [](TAction& A) { A.setEnabled(true); };
    Ligar(edtAno, &TztCustomEdit::Exit, this, &TfrmCustomCadMetas::edtAnoExit);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCustomCadMetas::edtCodigoExit);
    Ligar(spdFind, &QToolButton::clicked, this, &TfrmCustomCadMetas::spdFindClick);
    // December back to January while the months are being typed.
    Ligar(ordem.last(), &TztCustomEdit::Exit, this, [this] {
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
    GravarNaSessao(FSessao.get(), [&] {
        FMetas->Post();
    });
    MostrarInformacao(QStringLiteral("Registro Gravado com Sucesso!"));
    edtAno->setFocus(Qt::OtherFocusReason);
}

void TfrmCustomCadMetas::Excluir() {
    if (edtCodigo->hasFocus()) edtCodigoExit();
    TDataSet& d = FMetas->GetDataSet();
    if (d.IsEmpty()) return;
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QStringLiteral("Excluir"))) return;
    GravarNaSessao(FSessao.get(), [&] {
        FMetas->Delete();
    });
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
    } else if (estado == dsBrowse) {
        // Looking a goal up is a query of the registry (a no-op without a program key).
        ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
        if (CarregarMeta(ano, codigo)) return;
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
