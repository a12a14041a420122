"""What the wrappers of the shell's services have to say."""

from kit.data import strings

strings({
    "kakao_error_title": "Kakao",
    "kakao_error_-1111": "This friend cannot be invited right now.",
    "facebook_getGem_title": "Welcome back!",
    "facebook_getGem_content": "Thank you for logging in with Facebook. Your reward has arrived.",
})
