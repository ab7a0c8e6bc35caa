#include "QdTelas.h"

#include <Forms.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace QdTelas_impl {

bool Pergunta(int Flags) {
    const int botoes = Flags & 0x000F;
    return botoes == MB_OKCANCEL || botoes == MB_YESNO || botoes == MB_YESNOCANCEL;
}

bool RespostaPossivel(int Flags, int Resposta) {
    switch (Flags & 0x000F) {
        case MB_OKCANCEL:
            return Resposta == IDOK || Resposta == IDCANCEL;
        case MB_YESNO:
            return Resposta == IDYES || Resposta == IDNO;
        case MB_YESNOCANCEL:
            return Resposta == IDYES || Resposta == IDNO || Resposta == IDCANCEL;
        default:
            return Resposta == IDOK;
    }
}

}  // namespace QdTelas_impl

namespace QdTeste {

void PrintTo(const TCaixa& Caixa, std::ostream* Os) {
    *Os << "{\"" << Caixa.Texto.toStdString() << "\", \"" << Caixa.Titulo.toStdString() << "\", 0x" << std::hex
        << Caixa.Flags << std::dec << '}';
}

TCaixasRoteirizadas::TCaixasRoteirizadas() {
    FAnterior = SetMessageBoxHook(
        [this](const QString& Texto, const QString& Titulo, int Flags) { return Mostrar(Texto, Titulo, Flags); });
}

TCaixasRoteirizadas::~TCaixasRoteirizadas() {
    SetMessageBoxHook(FAnterior);
    if (!FRespostas.empty())
        ADD_FAILURE() << FRespostas.size() << " scripted answer(s) never used: a question was expected";
}

TCaixasRoteirizadas& TCaixasRoteirizadas::Responder(int Resposta) {
    FRespostas.push_back(Resposta);
    return *this;
}

TCaixa TCaixasRoteirizadas::Ultima() const { return FCaixas.isEmpty() ? TCaixa{} : FCaixas.last(); }

int TCaixasRoteirizadas::Mostrar(const QString& Texto, const QString& Titulo, int Flags) {
    FCaixas.append({Texto, Titulo, Flags});
    if (!QdTelas_impl::Pergunta(Flags)) return IDOK;
    if (FRespostas.empty()) {
        ADD_FAILURE() << "unexpected question: " << testing::PrintToString(FCaixas.last());
        return RespostaSemEscolha(Flags);
    }
    const int resposta = FRespostas.front();
    FRespostas.pop_front();
    if (!QdTelas_impl::RespostaPossivel(Flags, resposta)) {
        ADD_FAILURE() << "scripted answer " << resposta << " is not a button of "
                      << testing::PrintToString(FCaixas.last());
        return RespostaSemEscolha(Flags);
    }
    return resposta;
}

TModalRoteirizado::TModalRoteirizado() { FAnterior = TServicos::SetModal(this); }

TModalRoteirizado::~TModalRoteirizado() {
    TServicos::SetModal(FAnterior);
    if (!FRoteiros.empty()) ADD_FAILURE() << FRoteiros.size() << " scripted modal form(s) never shown";
}

TModalRoteirizado& TModalRoteirizado::Esperar(TRoteiro Roteiro) {
    FRoteiros.push_back(std::move(Roteiro));
    return *this;
}

int TModalRoteirizado::Executar(TForm& Form) {
    if (FRoteiros.empty()) {
        ADD_FAILURE() << "unexpected modal form " << Form.metaObject()->className() << " \""
                      << Form.Caption().toStdString() << '"';
        return mrCancel;
    }
    TRoteiro roteiro = std::move(FRoteiros.front());
    FRoteiros.pop_front();
    ++FExecutados;
    QPointer<TForm> f(&Form);
    Ativar(&Form);
    int resultado = mrCancel;
    try {
        resultado = roteiro(Form);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the modal script raised: " << e.what();
    }
    if (f) {
        f->SetModalResult(resultado);
        f->hide();
    }
    return resultado;
}

bool Ativar(QWidget* W) {
    W->show();
    QApplication::setActiveWindow(W);
    return QTest::qWaitForWindowActive(W);
}

void ApagarJanelas(const QString& Prefixo) {
    QList<QPointer<QWidget>> janelas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(Prefixo)) janelas << w;
    for (const QPointer<QWidget>& w : janelas) delete w.data();
}

}  // namespace QdTeste
