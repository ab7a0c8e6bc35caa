#include "uAlterarNumeracao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmSequencias.h>
#include <uAppCore.h>
#include <uGravacaoNaSessao.h>
#include <uQD_Proc.h>
#include <ztDialogs.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace AlterarNumeracao {

void NaSessao(const std::function<void(TSequencias& Numeros, IConnectionSession& Sessao)>& Passo) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    GravarEmTransacao(*sessao, [&] {
        TSequencias numeros(sessao->GetDatabase(), sessao->GetTransaction());
        Passo(numeros, *sessao);
    });
}

bool ConferirNovoNumero(const QString& Contador, int Atual, int Novo, TIBTransaction& Tr) {
    if (Novo < 0)
        throw uAppCore::EValidationError(Format(
            QString::fromUtf8("Número inválido (%s): %d. Informe zero ou um número positivo."), {Contador, Novo}));
    if (Novo >= Atual) return true;
    if (!Confirmar(Format(QString::fromUtf8("O número informado (%d) é menor que o último emitido (%d) em %s."
                                            "\rOs documentos seguintes receberão números já usados."
                                            "\rDeseja continuar mesmo assim?"),
                          {Novo, Atual, Contador}),
                   QString::fromUtf8("Número menor que o último emitido")))
        return false;
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8("Numeração de %s recuada de %d para %d"), {Contador, Atual, Novo}), 2, Tr);
    return true;
}

TPassosNumero::TPassosNumero(QWidget* Pai, const QString& NomeEdit, int Digitos) : QObject(Pai), FDigitos(Digitos) {
    Edit = new TztEdit(Pai, NomeEdit);
    Edit->SetEditStyle(esInteger);
    Edit->SetMaxLength(Digitos + 1);
    Mostrar(0);
    Edit->installEventFilter(this);
    btnSubtrair = new QPushButton(QStringLiteral("-"), Pai);
    btnSubtrair->setObjectName(QStringLiteral("btnSubtrair"));
    btnAdicionar = new QPushButton(QStringLiteral("+"), Pai);
    btnAdicionar->setObjectName(QStringLiteral("btnAdicionar"));
    Linha = new QHBoxLayout;
    Linha->addWidget(Edit);
    for (QPushButton* b : {btnSubtrair, btnAdicionar}) {
        b->setFixedWidth(28);
        b->setFocusPolicy(Qt::NoFocus);
        Linha->addWidget(b);
    }
    Ligar(btnSubtrair, &QPushButton::clicked, this, [this] { Somar(-1); });
    Ligar(btnAdicionar, &QPushButton::clicked, this, [this] { Somar(1); });
}

void TPassosNumero::Mostrar(int Numero) {
    Edit->setText(QStringLiteral("%1").arg(Numero, FDigitos, 10, QLatin1Char('0')));
}

void TPassosNumero::Somar(int Passo) { Mostrar(int(Edit->AsInteger()) + Passo); }

bool TPassosNumero::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == Edit && Evento->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(Evento)->text();
        if (t == QLatin1String("+") || t == QLatin1String("-")) {
            Somar(t == QLatin1String("+") ? 1 : -1);
            return true;
        }
    }
    return QObject::eventFilter(Objeto, Evento);
}

}  // namespace AlterarNumeracao
