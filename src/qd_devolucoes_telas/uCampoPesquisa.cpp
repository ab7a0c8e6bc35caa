#include "uCampoPesquisa.h"

#include "uBotaoPesquisa.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmUsuarios.h>
#include <ztDialogs.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>

TCampoPesquisa::TCampoPesquisa(QWidget* Pai, const QString& Nome, int Tamanho, int Digitos, const QString& Aviso,
                               TNome BuscarNome, TPesquisa Busca, const QString& DicaBotao)
    : QObject(Pai), FDigitos(Digitos), FAviso(Aviso), FBuscarNome(std::move(BuscarNome)),
      FPesquisar(std::move(Busca)) {
    edtCodigo = new TztEdit(Pai, Nome);
    edtCodigo->SetMaxLength(Tamanho);
    edtCodigo->setFixedWidth(110);
    const QString base = Nome.startsWith(QLatin1String("edt")) ? Nome.mid(3) : Nome;
    spdPesquisar = NovoBotaoPesquisa(Pai, QStringLiteral("spd") + base, DicaBotao);
    edtNome = new TztEdit(Pai, QStringLiteral("edtNome") + base);
    edtNome->setReadOnly(true);
    edtNome->setFocusPolicy(Qt::NoFocus);
    FLinha = new QHBoxLayout;
    FLinha->addWidget(edtCodigo);
    FLinha->addWidget(spdPesquisar);
    FLinha->addWidget(edtNome, 1);
    if (!FBuscarNome) {
        edtNome->hide();
        FLinha->addStretch(1);
    }
    edtCodigo->installEventFilter(this);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, [this] { Validar(); });
    Ligar(spdPesquisar, &QAbstractButton::clicked, this, [this] { this->Pesquisar(); });
}

QString TCampoPesquisa::Codigo() const { return edtCodigo->Text().trimmed(); }

bool TCampoPesquisa::Validar() {
    QString codigo = Codigo();
    // A blank code, or a numeric code of 0, filters nothing.
    if (codigo.isEmpty() || (FDigitos > 0 && codigo.toLongLong() == 0)) {
        edtCodigo->SetText(QString());
        edtNome->SetText(QString());
        return true;
    }
    QString nome;
    if (FBuscarNome && !FBuscarNome(codigo, nome)) {
        edtNome->SetText(QString());
        if (FAviso.isEmpty()) return false;
        edtCodigo->setFocus();
        MostrarAviso(FAviso);
        return false;
    }
    edtCodigo->SetText(FDigitos > 0 ? QStringLiteral("%1").arg(codigo.toLongLong(), FDigitos, 10, QLatin1Char('0'))
                                    : codigo);
    edtNome->SetText(nome.trimmed());
    return true;
}

void TCampoPesquisa::Pesquisar() {
    if (!FDireito.isEmpty()) ExigirDireito(FDireito, &TPermissoes::PodeConsultar);
    QString codigo, nome;
    if (!FPesquisar(codigo, nome)) return;
    edtCodigo->SetText(FDigitos > 0 && !codigo.isEmpty()
                           ? QStringLiteral("%1").arg(codigo.toLongLong(), FDigitos, 10, QLatin1Char('0'))
                           : codigo);
    edtNome->SetText(nome.trimmed());
    edtCodigo->setFocus();
}

bool F3NoCampo(QObject* Objeto, const QObject* Campo, QEvent* Evento) {
    if (Objeto != Campo || Evento->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(Evento);
    return tecla->key() == Qt::Key_F3 &&
           !(tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

bool TCampoPesquisa::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (F3NoCampo(Objeto, edtCodigo, Evento)) {
        Guard([this] { Pesquisar(); });
        return true;
    }
    return QObject::eventFilter(Objeto, Evento);
}
