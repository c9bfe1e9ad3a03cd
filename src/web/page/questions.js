// SPDX-License-Identifier: GPL-3.0-or-later
// The questions that preparing the chosen sheet asks, as form fields asked beforehand: their
// texts and defaults are the module's (kalemtas.questions), and their answers are the
// preparation's replies, in the order asked. A Yes/No question is answered "evet" or "hayır".

function field(question, index, value) {
    const id = 'question-' + index;
    const holder = document.createElement('div');
    holder.className = 'field';
    const label = document.createElement('label');
    label.htmlFor = id;
    label.textContent = question.prompt;
    holder.append(label);
    let input;
    if (question.yesNo) {
        input = document.createElement('select');
        for (const [answer, text] of [['evet', 'Evet'], ['hayır', 'Hayır']]) {
            const option = document.createElement('option');
            option.value = answer;
            option.textContent = text;
            input.append(option);
        }
        input.value = value === 'evet' ? 'evet' : 'hayır';
    } else {
        input = document.createElement('input');
        input.type = 'text';
        input.autocomplete = 'off';
        input.value = value ?? question.defaultText;
    }
    input.id = id;
    input.dataset.prompt = question.prompt;
    holder.append(input);
    return holder;
}

export class Questions {
    constructor(kalemtas) {
        this.kalemtas = kalemtas;
        this.fieldset = document.getElementById('questions');
        this.holder = document.getElementById('question-fields');
    }

    // The questions of these choices, each with the answer typed before for the same question,
    // else the remembered one, else its default. Returns the refusal, if the choices have one.
    show(choices, rememberedAnswers = []) {
        const typed = new Map(this.inputs().map((input) => [input.dataset.prompt, input.value]));
        const asked = this.kalemtas.questions({...choices, seed: 0, teacher: '', date: ''});
        const questions = asked.ok ? asked.questions : [];
        this.holder.replaceChildren(...questions.map((question, i) => field(
            question, i, typed.get(question.prompt) ?? rememberedAnswers[i])));
        this.fieldset.hidden = questions.length === 0;
        return asked.ok ? '' : asked.message;
    }

    // Puts the answers in the fields, in the order asked (a code's answers, as its sheet used
    // them).
    take(answers) {
        this.inputs().forEach((input, i) => {
            if (i < answers.length) {
                input.value = answers[i];
            }
        });
    }

    inputs() {
        return [...this.holder.querySelectorAll('input, select')];
    }

    answers() {
        return this.inputs().map((input) => input.value);
    }
}
